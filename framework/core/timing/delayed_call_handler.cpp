/*
 * Turns a request for a delayed call into a routine on CoroutineHandler, or into an entry in the
 * next-frame queue when the delay is shorter than a frame. No state is kept here, so a caller who
 * may want to cancel has to hold on to the returned handle.
 */
#include "framework/core/timing/delayed_call_handler.h"

#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/scene/scene_manager.h"
#include "framework/core/timing/coroutine_handler.h"
#include "framework/core/timing/next_frame_call.h"

namespace nursery {

namespace {

void RequireCallback(const Action& callback) {
    if (callback.IsEmpty()) throw std::invalid_argument("callback cannot be empty");
}

CoroutineHandler::Instruction Delay(float seconds, bool realtime) {
    return realtime ? CoroutineHandler::WaitRealtime(seconds) : CoroutineHandler::WaitScaled(seconds);
}

}  // namespace

RoutineHandle DelayedCallHandler::Invoke(Action callback, float time, bool realtime, bool undestroyable) {
    RequireCallback(callback);
    // The comparison is strict: with a frame of 0.02 s, a delay of 0.01 is queued and one of 0.02
    // gets a routine. A negative delay is queued too.
    if (time < Time::Delta()) {
        // The queue outlives scenes, so the scene becomes the call's owner.
        NextFrameCall::Add(undestroyable ? callback : Bind(SceneManager::Active(), [callback] { callback(); }));
        return {};
    }
    // The flag is turned round on the way, because CoroutineHandler asks whether to bind to the
    // scene.
    return CoroutineHandler::Start(Delay(time, realtime), std::move(callback), !undestroyable);
}

RoutineHandle DelayedCallHandler::InvokeRepeating(Action callback, float repeat_rate, bool realtime,
                                                  bool undestroyable) {
    RequireCallback(callback);
    // Written as a negation so that NaN is refused along with zero and negative rates.
    if (!(repeat_rate > 0)) throw std::invalid_argument("repeat_rate cannot be zero");
    return CoroutineHandler::Start(Delay(repeat_rate, realtime), std::move(callback), !undestroyable, true);
}

RoutineHandle DelayedCallHandler::DelayedCall(Action callback, float t, bool undestroyable) {
    return CoroutineHandler::Start(RealSeconds(t), std::move(callback), !undestroyable);
}

RoutineHandle DelayedCallHandler::DelayedCallScaled(Action callback, float t, bool undestroyable) {
    return CoroutineHandler::Start(Seconds(t), std::move(callback), !undestroyable);
}

}  // namespace nursery
