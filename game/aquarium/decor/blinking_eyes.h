#pragma once

#include <string>
#include <vector>

#include "game/aquarium/decor/item_activity.h"
#include "game/aquarium/kit/object_animator.h"

namespace nursery::aquarium {

/// Eyes that peek out of a grotto: unseen at rest, they open, blink and close on the trigger "Blink".
class BlinkingEyesAnimator final : public ObjectAnimator {
public:
    // Set by the scene.
    float _speedMultiplier = 1;

    Event<> Blinking;
    Event<> Resetting;

    /// From a blink until the next reset.
    bool IsPlaying = false;

    void Blink();
    void Reset();

private:
    void Start() override { SetSpeedMultiplier(_speedMultiplier); }
};

/// A small sound with each blink, and silence when the eyes are put away.
class BlinkingEyesAudioController final : public Component {
public:
    // Set by the scene.
    float _volume = 1;
    std::vector<std::string> _blinkingEyesAudioClipNames{"blinkingEyesInGrotto1", "blinkingEyesInGrotto2",
                                                         "blinkingEyesInGrotto3", "blinkingEyesInGrotto4"};

private:
    void Wake() override { _blinkingEyesAnimator = Get<BlinkingEyesAnimator>(); }
    void OnEnable() override;
    void OnDisable() override;

    void Blinked();
    void Resetted();

    Ref<BlinkingEyesAnimator> _blinkingEyesAnimator;
    std::string _currentBlinkingEyesAudioClipName;
};

/// The eyes of a placed grotto or castle, moved to its door, blinking now and then.
class BlinkingEyesConditionalAnimation final : public AquariumItemActivity {
public:
    // Set by the scene, in the target's own units.
    Vec2 _blinkingEyesInGrottoPosition{0};
    Vec2 _blinkingEyesInCastlePosition{0};
    float _firstAppearanceDelay = 1;
    float _appearanceFrequency = 5;

    void Play() override;
    void Restart() override { Blink(); }
    void Stop(PurchasableItem& pressed) override;

    Routine PlayAnimationRepeatedly();

private:
    void Wake() override;
    /// Starts the blinking anew; the one held before is stopped first, so blinks never stack.
    void Blink();

    Ref<BlinkingEyesAnimator> _blinkingEyesAnimator;
    Ref<Transform> _transform;
    RoutineHandle _blinking;
};

/// Eyes that blink for as long as they are there, with no choice to wait for: those of a tank on show.
class BlinkingEyesContinuousAnimation final : public Component {
public:
    // Set by the scene.
    float _firstAppearanceDelay = 1;
    float _appearanceFrequency = 5;

    Routine PlayAnimationRepeatedly();

private:
    void Wake() override;

    Ref<BlinkingEyesAnimator> _blinkingEyesAnimator;
};

}  // namespace nursery::aquarium
