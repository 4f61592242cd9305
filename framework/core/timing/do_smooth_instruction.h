#pragma once

#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace nursery {

namespace Utils {

/// The speed that covers the way in that time; 0 for no time.
template <class T>
float CalcMultiplier(T from, T to, float duration) {
    return duration == 0 ? 0 : glm::distance(from, to) / duration;
}

}  // namespace Utils

/// Moves a number or a point to a target at constant speed, reporting it every frame:
///
///     StartRoutine(DoSmoothInstruction(0, 1, 0.5f, Bind(this, &Panel::SetScale)).SetUnscaleTime(true).Run());
class DoSmoothInstruction {
public:
    static constexpr int kForever = -1;

    DoSmoothInstruction(float current, float target, float duration, Callback<float> onChange);
    DoSmoothInstruction(Vec3 current, Vec3 target, float duration, Callback<Vec3> onChange);

    /// All actions given run, in order.
    DoSmoothInstruction& OnComplete(Action action);
    DoSmoothInstruction& SetUnscaleTime(bool isUnscaled);
    /// 0 and 1 both mean one run.
    DoSmoothInstruction& SetLoop(int loopCount = kForever, bool likeYoyo = false);
    /// Goes from the target to the start instead.
    DoSmoothInstruction& From();

    /// The motion as set up so far. The routine has its own copy of it.
    Routine Run() const { return Play(*this); }

private:
    static Routine Play(DoSmoothInstruction motion);
    bool Step();

    Vec3 startValue;
    Vec3 current;
    Vec3 target;
    float multiplier;
    /// Moves all three components; a number moves only x.
    bool likeVector = false;
    bool unscaledTime = false;
    int loopCount = 0;
    bool likeYoyo = false;
    Event<> complete;
    Callback<float> changeFloat;
    Callback<Vec3> changeVector;
};

}  // namespace nursery
