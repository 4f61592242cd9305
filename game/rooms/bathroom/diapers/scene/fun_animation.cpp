/*
 * Plays a clip on the rig when tapped and returns it to its idle loop when the clip's closing
 * event arrives.
 */
#include "game/rooms/bathroom/diapers/scene/fun_animation.h"

#include "framework/services/audio/audio_controller.h"

namespace nursery {

void FunAnimation::Start() {
    anim = Get<Skeleton>();
    anim->OnClipEvent += Bind(this, &FunAnimation::ClipEvent);
}

void FunAnimation::OnDisable() {
    if (anim) anim->OnClipEvent -= Bind(this, &FunAnimation::ClipEvent);
}

void FunAnimation::OnPointerDown(const PointerEvent&) {
    const std::string& name = object().name();
    if (name == "Prusupka" || name == "tube") AudioController::PlaySound(name);
    // A tap during the trick does not start the clip over.
    if (anim && anim->CurrentClip() != animClick) anim->SetClip(animClick);
}

void FunAnimation::ClipEvent(const TrackEntry&, const std::string& name) {
    // With the default "Move" the awaited event is "MoveStopAnim".
    if (name == animClick + "StopAnim") anim->SetClip("Idle", true);
}

}  // namespace nursery
