#pragma once

#include <memory>
#include <optional>

#include "engine/core/guard.h"
#include "engine/tween/motion.h"
#include "engine/tween/tween.h"

namespace nursery {

/// The clock of one tween: its delay, loops and callbacks. Game code sees only the `Tween` handle.
/// Whoever calls a method holds a `shared_ptr`, since callbacks may drop every other.
class TweenState {
public:
    /// Frame times add up with rounding errors, and a tween of one second must still end on the sixtieth frame.
    static constexpr float kRoundingSlack = 1e-4f;

    TweenState(std::unique_ptr<Motion> givenMotion, float seconds)
        : motion(std::move(givenMotion)), duration(std::max(seconds, 0.0f)) {}

    const std::unique_ptr<Motion> motion;
    float duration;  ///< Of one loop.
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::optional<int> id;
    bool isUnscaled = false;
    bool isSpeedBased = false;
    bool isKeptWhenComplete = false;
    bool isNested = false;

    Lifetime target;
    Lifetime targetObject;
    Lifetime owner;

    Action onStart, onUpdate, onComplete, onPause, onKill;
    Callback<int> onLoop, onWaypoint;

    void Advance(float seconds);
    /// Plays on to that time, loops included, with every callback on the way.
    void PlayTo(double time);
    /// Goes back to that time without callbacks, for a sequence that loops.
    void ScrubBackTo(double time);

    void Complete();
    void Kill();
    void Pause();
    void Play() { _isPaused = false; }

    bool IsStranded() const;
    Purpose purpose() const;
    bool IsAlive() const { return !_isKilled && purpose() != Purpose::Lost; }
    /// True once a callback has stopped the tween, so that the rest of its step must not happen.
    bool IsHalted() const { return _isKilled || _isPaused || _isComplete; }
    bool IsComplete() const { return _isComplete; }
    bool IsScrubbing() const { return _isScrubbing; }
    bool IsUnderWay() const { return _isUnderWay; }
    bool IsEndless() const;
    float TotalDuration() const { return duration * static_cast<float>(std::max(loops, 1)); }
    double Elapsed() const { return _elapsed; }
    int CompletedLoops() const { return _completedLoops; }

    template <class... Args>
    void Notify(const Callback<Args...>& callback, Args... args) const {
        if (!_isScrubbing) Guard("A tween's callback", [&] { callback(args...); });
    }

private:
    void ReadStartValues();
    int LoopsDoneBy(double time) const;
    void EndLoop();
    void ShowElapsed();
    void Show(int loop, float share);

    double _elapsed = 0;
    int _completedLoops = 0;
    bool _hasStartValues = false;
    bool _isUnderWay = false;
    bool _isPaused = false;
    bool _isCompleting = false;
    bool _isComplete = false;
    bool _isKilled = false;
    bool _isScrubbing = false;
};

}  // namespace nursery
