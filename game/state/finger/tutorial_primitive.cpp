/*
 * Runs a gesture from start to completion: `Play` drops the old timer, sets the clip, builds the
 * gesture's tween and adds the loop and completion hooks. Tweens passed through `Hooked` show the
 * finger when they start and keep it on the parent, if there is one, at each update.
 */
#include "game/state/finger/tutorial_primitive.h"

namespace nursery::Quv_Tutorials {

void ITutorialPrimitive::Play() {
    Drop();
    if (!_finger) return;
    DefineAnimation();
    const auto endLoop = [this] {
        LoopEnded();
        _onStepCompleteCallbacks.Raise();
    };
    const auto finish = [this] {
        // Cleared before the callbacks run, so that a callback which calls `Play` again does not
        // have its new timer wiped.
        _timer.tween = {};
        _onCompleteCallbacks.Raise();
    };
    _timer.tween = CreateTweens().OwnedBy(_finger).Delay(_delay).Loops(_loops, _loopType);
    _timer.tween.OnLoop(Bind(_finger, endLoop)).OnComplete(Bind(_finger, finish));
}

void ITutorialPrimitive::Pause() {
    if (_finger) _finger->Pause();
}

void ITutorialPrimitive::Complete() {
    Kill();
    _onCompleteCallbacks.Raise();
}

Tween ITutorialPrimitive::Hooked(Tween tween) {
    const auto start = [this] {
        _finger->Show();
        _onStartCallbacks.Raise();
    };
    const auto update = [this] {
        if (_parent) _finger->transform().SetPosition(_parent->Position());
        _onUpdateCallbacks.Raise();
    };
    return tween.SetEase(_ease)
        .OnStart(Bind(_finger, start))
        .OnUpdate(Bind(_finger, update))
        .OnWaypoint(Bind(_finger, [this] { _onWaypointChangeCallbacks.Raise(); }));
}

}  // namespace nursery::Quv_Tutorials
