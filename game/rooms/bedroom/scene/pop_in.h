#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace nursery::bedroom {

/// Makes its object spring to its size whenever it appears.
class PopIn final : public Component {
    static constexpr float kFirstScale = 0.6f;
    static constexpr float kSeconds = 0.35f;

    void OnAdded() override { _restScale = transform().LocalScale(); }

    void OnEnable() override {
        transform().SetLocalScale(_restScale * kFirstScale);
        Tween::Scale(transform(), _restScale, kSeconds).SetEase(Ease::OutBack);
    }

    Vec2 _restScale{1};
};

}  // namespace nursery::bedroom
