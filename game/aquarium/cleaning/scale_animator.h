#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace nursery::aquarium {

class ClickableItem;
class DuckweedSpriteRendererFadeAnimation;
class NetMovement;
class ScaleAnimation;

/// Arms a set of tap targets and plays their hint pulses, each time its activator's pulse completes and each time
/// its tool is ready again. Entry i of the pulses belongs to entry i of the subclass's targets.
class ScaleAnimator : public Component {
public:
    // Set by the scene: the pulse whose completion arms the targets, usually the tool's own.
    Ref<ScaleAnimation> _scaleAnimationActivator;

    /// The pulses of the targets still open.
    std::vector<Ref<ScaleAnimation>> ScaleAnimations;

    /// The targets may be tapped.
    Event<> Starting;

    void Play();
    /// Lets every pulse end at its next return to rest.
    void PlayLastTime(ClickableItem&);

protected:
    virtual void Init() = 0;
    virtual void SubscribeEvents();
    virtual void UnsubscribeEvents();

    /// Drops the current target from `targets` and from the pulses; a target of another pulser is ignored.
    void RemoveCurrent(std::vector<Ref<ClickableItem>>& targets);

private:
    void Wake() override { Init(); }
    void OnEnable() override { SubscribeEvents(); }
    void OnDisable() override { UnsubscribeEvents(); }
};

/// The trash's pulser: it plays again whenever the net is back home.
class ScaleTrashAnimator final : public ScaleAnimator {
public:
    // Set by the scene.
    Ref<NetMovement> _netMovement;
    std::vector<Ref<ClickableItem>> _clickableItems;

    void Remove() { RemoveCurrent(_clickableItems); }

protected:
    void Init() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
};

/// The duckweed's pulser: it plays again whenever one duckweed has faded out.
class ScaleDuckweedAnimator final : public ScaleAnimator {
public:
    // Set by the scene.
    std::vector<Ref<DuckweedSpriteRendererFadeAnimation>> _duckweedFadeAnimations;

    void RemoveAndPlay();

protected:
    void Init() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

private:
    std::vector<Ref<ClickableItem>> _clickableItems;
};

}  // namespace nursery::aquarium
