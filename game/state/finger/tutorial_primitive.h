#pragma once

#include <type_traits>
#include <vector>

#include "game/state/finger/finger.h"

namespace nursery::Quv_Tutorials {

/// A place in the world, given as a position or as where an object is now.
struct Place {
    Place(Vec3 given) : position(given) {}
    Place(Vec2 given) : position(given, 0) {}
    Place(const Transform& of) : position(of.Position()) {}

    Vec3 position;
};

/// One gesture, as a tutorial drives it: a clip that does the visible motion, and a timer that says when it is over.
/// It is a value that is set up and then handed to a `FingerTutorial`. Without a finger it does nothing.
class ITutorialPrimitive {
public:
    virtual ~ITutorialPrimitive() = default;

    void SetFinger(Ref<Finger> finger) { _finger = finger; }

    /// Starts from the beginning. The finger shows once the delay is over.
    void Play();
    /// Stops the timer without the completion callbacks.
    virtual void Kill() { Drop(); }
    /// Freezes the clip; the timer of most gestures goes on.
    virtual void Pause();
    /// Stops the timer and runs the completion callbacks.
    virtual void Complete();
    /// Stops the timer and does nothing else, whatever the gesture.
    void Drop() { _timer.tween.Kill(); }

    // The settings, for whoever holds a gesture without knowing which it is; each gesture also has them as setters
    // that chain. The underscore before a capital is reserved to the compiler, but these are the kit's own names.
    // NOLINTBEGIN(bugprone-reserved-identifier)
    void _OnStart(const Action& callback) { _onStartCallbacks += callback; }
    /// After the last loop, in the order they were given.
    void _OnComplete(const Action& callback) { _onCompleteCallbacks += callback; }
    /// In every frame of the timer.
    void _OnUpdate(const Action& callback) { _onUpdateCallbacks += callback; }
    void _SetDelay(float delay) { _delay = delay; }
    /// With `kForever` the tutorial stays on this gesture until it is moved on or stopped.
    void _SetLoops(int cycles, LoopType type = LoopType::Restart) {
        _loops = cycles;
        _loopType = type;
    }
    void _SetSpeedBase(bool speedBased = true) { _speedBased = speedBased; }
    void _SetEase(Ease ease) { _ease = ease; }
    /// Not every gesture can run on the unscaled clock.
    void _SetUpdate(bool unscaledTime) { _unscaledTime = unscaledTime; }
    // NOLINTEND(bugprone-reserved-identifier)

protected:
    virtual void DefineAnimation() = 0;
    /// Places the finger and makes the timer, with the ease and the clock that suit the gesture.
    virtual Tween CreateTweens() = 0;
    virtual void LoopEnded() {}

    /// Gives a tween the ease, and the start, update and waypoint callbacks.
    Tween Hooked(Tween tween);
    const Tween& timer() const { return _timer.tween; }

    Event<> _onStartCallbacks;
    Event<> _onUpdateCallbacks;
    Event<> _onWaypointChangeCallbacks;
    Event<> _onPauseCallbacks;
    /// At the end of each loop.
    Event<> _onStepCompleteCallbacks;
    Event<> _onCompleteCallbacks;
    Ref<Finger> _finger;
    /// Whether the gesture can follow a moving object, through `SetParent`.
    bool _isParentAvaliable = false;
    Ref<Transform> _parent;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    float _delay = 0;
    Ease _ease = Ease::Linear;
    bool _speedBased = false;
    bool _unscaledTime = false;

private:
    /// Its callbacks point at this gesture, so it dies with it and is not shared with a copy.
    struct OwnTimer {
        OwnTimer() = default;
        OwnTimer(const OwnTimer&) {}
        OwnTimer& operator=(const OwnTimer&) = delete;
        ~OwnTimer() { tween.Kill(); }

        Tween tween;
    };

    OwnTimer _timer;
};

/// The settings of a gesture `T`, which chain. They count from its next `Play`.
template <class T>
class TutorialPrimitiveBase : public ITutorialPrimitive {
public:
    T& OnStart(const Action& callback) { return Chained(&ITutorialPrimitive::_OnStart, callback); }
    T& OnUpdate(const Action& callback) { return Chained(&ITutorialPrimitive::_OnUpdate, callback); }
    T& OnWayPointChange(const Action& callback) { return Chained(&TutorialPrimitiveBase::_OnWayPointChange, callback); }
    T& OnPause(const Action& callback) { return Chained(&TutorialPrimitiveBase::_OnPause, callback); }
    T& OnStepComplete(const Action& callback) { return Chained(&TutorialPrimitiveBase::_OnStepComplete, callback); }
    T& OnComplete(const Action& callback) { return Chained(&ITutorialPrimitive::_OnComplete, callback); }

    T& SetDelay(float delay) { return Chained(&ITutorialPrimitive::_SetDelay, delay); }
    T& SetEase(Ease ease) { return Chained(&ITutorialPrimitive::_SetEase, ease); }
    T& SetSpeedBase(bool speedBased = true) { return Chained(&ITutorialPrimitive::_SetSpeedBase, speedBased); }
    T& SetUpdate(bool unscaledTime) { return Chained(&ITutorialPrimitive::_SetUpdate, unscaledTime); }
    T& SetLoops(int cycles, LoopType type = LoopType::Restart) {
        return Chained(&ITutorialPrimitive::_SetLoops, cycles, type);
    }
    /// Keeps the finger on a moving object, if the gesture is one that can follow.
    T& SetParent(Transform& parent) {
        _parent = Ref(_isParentAvaliable ? &parent : nullptr);
        return Self();
    }

    // NOLINTBEGIN(bugprone-reserved-identifier)
    void _OnPause(const Action& callback) { _onPauseCallbacks += callback; }
    /// At the end of each loop.
    void _OnStepComplete(const Action& callback) { _onStepCompleteCallbacks += callback; }
    void _OnWayPointChange(const Action& callback) { _onWaypointChangeCallbacks += callback; }
    // NOLINTEND(bugprone-reserved-identifier)

private:
    template <class Owner, class... Arguments>
    T& Chained(void (Owner::*setting)(Arguments...), std::type_identity_t<Arguments>... values) {
        (this->*setting)(values...);
        return Self();
    }
    T& Self() { return static_cast<T&>(*this); }
};

}  // namespace nursery::Quv_Tutorials
