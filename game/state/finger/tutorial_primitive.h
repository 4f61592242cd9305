#pragma once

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

    Event<> _onStartCallbacks;
    Event<> _onUpdateCallbacks;
    Event<> _onWaypointChangeCallbacks;
    Event<> _onPauseCallbacks;
    /// At the end of each loop.
    Event<> _onStepCompleteCallbacks;
    Event<> _onCompleteCallbacks;

protected:
    virtual void DefineAnimation() = 0;
    /// Places the finger and makes the timer, with the ease and the clock that suit the gesture.
    virtual Tween CreateTweens() = 0;
    virtual void LoopEnded() {}

    /// Gives a tween the ease, and the start, update and waypoint callbacks.
    Tween Hooked(Tween tween);
    const Tween& timer() const { return _timer.tween; }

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
    T& OnStart(Action callback) { return Listen(_onStartCallbacks, callback); }
    T& OnUpdate(Action callback) { return Listen(_onUpdateCallbacks, callback); }
    T& OnWayPointChange(Action callback) { return Listen(_onWaypointChangeCallbacks, callback); }
    T& OnPause(Action callback) { return Listen(_onPauseCallbacks, callback); }
    T& OnStepComplete(Action callback) { return Listen(_onStepCompleteCallbacks, callback); }
    T& OnComplete(Action callback) { return Listen(_onCompleteCallbacks, callback); }

    T& SetDelay(float delay) { return Set(_delay, delay); }
    T& SetEase(Ease ease) { return Set(_ease, ease); }
    T& SetSpeedBase(bool speedBased = true) { return Set(_speedBased, speedBased); }
    /// Not every gesture can run on the unscaled clock.
    T& SetUpdate(bool unscaledTime) { return Set(_unscaledTime, unscaledTime); }
    /// With `kForever` the tutorial stays on this gesture until it is moved on or stopped.
    T& SetLoops(int cycles, LoopType type = LoopType::Restart) {
        _loopType = type;
        return Set(_loops, cycles);
    }
    /// Keeps the finger on a moving object, if the gesture is one that can follow.
    T& SetParent(Transform& parent) { return Set(_parent, Ref(this->_isParentAvaliable ? &parent : nullptr)); }

private:
    template <class Value>
    T& Set(Value& field, Value value) {
        field = value;
        return static_cast<T&>(*this);
    }

    T& Listen(Event<>& event, const Action& callback) {
        event += callback;
        return static_cast<T&>(*this);
    }
};

}  // namespace nursery::Quv_Tutorials
