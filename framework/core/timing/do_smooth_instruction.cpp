#include "framework/core/timing/do_smooth_instruction.h"

#include <utility>

#include "engine/core/clock.h"

namespace nursery {

namespace {

constexpr float kArrivalDistance = 1e-5f;

}  // namespace

DoSmoothInstruction::DoSmoothInstruction(float current, float target, float duration, Callback<float> onChange)
    : DoSmoothInstruction(Vec3(current, 0, 0), Vec3(target, 0, 0), duration,
                          Unowned([onChange](Vec3 value) { onChange(value.x); })) {}

DoSmoothInstruction::DoSmoothInstruction(Vec3 current, Vec3 target, float duration, Callback<Vec3> onChange)
    : _startValue(current),
      _current(duration > 0 ? current : target),
      _target(target),
      _multiplier(duration > 0 ? Utils::CalcMultiplier(current, target, duration) : 0),
      _change(std::move(onChange)) {}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(Action action) {
    _complete += std::move(action);
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool isUnscaled) {
    _unscaledTime = isUnscaled;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetLoop(int loopCount, bool likeYoyo) {
    _loopCount = loopCount > 0 ? loopCount - 1 : loopCount;
    _likeYoyo = likeYoyo;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::From() {
    std::swap(_current, _target);
    return *this;
}

Routine DoSmoothInstruction::Play(DoSmoothInstruction motion) {
    while (motion.Step()) co_await NextFrame();
    motion._complete.Raise();
}

bool DoSmoothInstruction::Step() {
    _current = MoveTowards(_current, _target, (_unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * _multiplier);
    if (glm::distance(_current, _target) < kArrivalDistance) _current = _target;
    _change(_current);
    if (_current != _target) return true;
    if (_loopCount == 0) return false;

    if (_likeYoyo) {
        _target = std::exchange(_startValue, _current);
    } else {
        _current = _startValue;
    }
    if (_loopCount > 0) --_loopCount;
    return true;
}

}  // namespace nursery
