#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "game/state/finger/gestures/moving.h"

namespace nursery::Quv_Tutorials {

/// Plays a chain of gestures on one finger, which it takes from the pool when it is made.
///
///     _fingerTutorial = std::make_unique<FingerTutorial>(Drag(Tween::PointsOf(route), 1.5f).SetLoops(kForever));
///     _fingerTutorial->Play();
///
/// Destroying it ends the hint without any callback.
class FingerTutorial final : public Object {
public:
    using Chain = std::vector<std::shared_ptr<ITutorialPrimitive>>;

    /// Throws std::invalid_argument for an empty chain.
    explicit FingerTutorial(Chain primitives);
    template <std::derived_from<ITutorialPrimitive>... Gestures>
    explicit FingerTutorial(const Gestures&... gestures) : FingerTutorial(ChainOf(gestures...)) {}
    ~FingerTutorial() override;

    template <class... Gestures>
    static Chain ChainOf(const Gestures&... gestures) {
        return {std::make_shared<Gestures>(gestures)...};
    }

    /// How often the whole chain plays. Anything below 2, `kForever` too, is once.
    FingerTutorial& SetLoops(int loops);
    /// Runs in every frame of every gesture, and also while the finger is hidden.
    FingerTutorial& OnUpdate(Action callback);
    FingerTutorial& OnComplete(Action callback);

    /// From the first gesture.
    void Play();
    /// Gives the finger back, without the completion callbacks.
    void Stop();
    /// Freezes the finger's clip until the next `Play`.
    void Pause();
    void Hide();
    /// Plays the current gesture again after `Hide`.
    void Show();
    /// Completes the current gesture.
    void NextStep();

    /// Each change of gesture hides the finger, so this is false from the second one on.
    bool IsPlaying() const { return _isPlaying; }
    Ref<Finger> GetFinger() const { return _finger; }

private:
    void PlayStep(ITutorialPrimitive* primitive);
    void StepCompleted(std::size_t index);
    void Finish();
    void DropTimers();

    Chain _primitiveList;
    /// Where `Play` starts, and where each loop starts again.
    ITutorialPrimitive* _firstPrimitive = nullptr;
    ITutorialPrimitive* _activePrimitive = nullptr;
    Ref<Finger> _finger;
    Event<> _OnCompleteCallbacks;  // NOLINT(bugprone-reserved-identifier)
    Action _onUpdateCallback;
    Tween _hideFingerTween;
    int _loops = 1;
    bool _isPlaying = false;
    /// Once given back, the finger may be another tutorial's.
    bool _holdsFinger = true;
};

}  // namespace nursery::Quv_Tutorials
