#pragma once

#include <string>

#include "game/state/finger/finger_utils.h"
#include "game/state/finger/tutorial_primitive.h"

namespace nursery {

enum class RotationType { ClockWise, CounterClockWise };
enum class ZoomType { In, Out };

}  // namespace nursery

// The gestures that loop one clip on one spot.
namespace nursery::Quv_Tutorials {

enum class Directions { Up, Down, Left, Right };

/// "Up", "Down", "Left" or "Right", as the clips' names have it.
std::string NameOf(Directions direction);

template <class T>
class InPlace : public TutorialPrimitiveBase<T> {
protected:
    enum class Clock { AlwaysScaled, AsSet };

    InPlace(Place place, std::string clip, float seconds, Clock clock)
        : _position(place.position), _clip(std::move(clip)), _seconds(seconds), _clock(clock) {
        this->_isParentAvaliable = true;
    }

    void DefineAnimation() override { this->_finger->SetAnimation(_clip, {}, true); }
    float Duration() const { return _seconds; }

    Tween CreateTweens() override {
        this->_finger->transform().SetPosition(_position);
        const bool isUnscaled = _clock == Clock::AsSet && this->_unscaledTime;
        return this->Hooked(Tween::Timer(_seconds)).SpeedBased(this->_speedBased).Unscaled(isUnscaled);
    }

private:
    Vec3 _position;
    std::string _clip;
    float _seconds;
    Clock _clock;
};

class Tap final : public InPlace<Tap> {
public:
    explicit Tap(Place tapPosition, bool scaleWhileTap = false);
};

class DoubleTap final : public InPlace<DoubleTap> {
public:
    explicit DoubleTap(Place tapPosition);
};

/// Presses anew in each loop. A negative duration holds as good as for ever. Each play logs how long it holds, for
/// whoever is tracing a hint.
class TapNHold final : public InPlace<TapNHold> {
public:
    explicit TapNHold(Place tapPosition, float duration = -1);

private:
    void DefineAnimation() override;
    Tween CreateTweens() override;
    void LoopEnded() override { DefineAnimation(); }
};

class Shake final : public InPlace<Shake> {
public:
    explicit Shake(Place shakePosition);
};

class Wipe final : public InPlace<Wipe> {
public:
    explicit Wipe(Place cleanPosition);
};

class Circle final : public InPlace<Circle> {
public:
    explicit Circle(Place position, RotationType direction = RotationType::ClockWise);
};

/// Turns the finger by the angle, and leaves it so for the gestures that follow.
class Point final : public InPlace<Point> {
public:
    explicit Point(Place pointPosition, Directions pointDirection = Directions::Right, float angle = 0);

private:
    Tween CreateTweens() override;

    float _angle;
};

class Twist final : public InPlace<Twist> {
public:
    Twist(Place twistPosition, RotationType rotationType);

    /// Also makes the finger a child of the parent, so call it once the tutorial is built.
    Twist& SetParent(Transform& parent);
};

/// Logs the end of each of its loops, for whoever is tracing a hint.
class Zoom final : public InPlace<Zoom> {
public:
    Zoom(Place tapPosition, ZoomType zoomType);

    /// Only makes the finger a child of the parent, so call it once the tutorial is built.
    Zoom& SetParent(Transform& parent);

private:
    void LoopEnded() override;
};

}  // namespace nursery::Quv_Tutorials
