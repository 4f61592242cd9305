#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/component.h"

namespace nursery::aquarium {

/// The base of things driven by an animator's states and triggers, whose pace is the float "SpeedMultiplier".
class ObjectAnimator : public Component {
public:
    static constexpr const char* kSpeedMultiplier = "SpeedMultiplier";

    virtual void Init() { _animator = Get<Animator>(); }
    Animator& GetAnimator() const { return *_animator; }
    void SetSpeedMultiplier(float multiplier) { _animator->SetFloat(kSpeedMultiplier, multiplier); }

protected:
    void Wake() override { Init(); }

private:
    Ref<Animator> _animator;
};

}  // namespace nursery::aquarium
