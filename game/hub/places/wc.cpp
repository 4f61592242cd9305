/*
 * Slides the door between two places at a touch, and seats a baby on the toilet until it is lifted
 * off. The door hears of touches anywhere through RaycastOutput and looks for itself whether it
 * was hit.
 */
#include "game/hub/places/wc.h"

#include "framework/services/audio/audio_controller.h"
#include "game/hub/touch/raycast_output.h"

namespace nursery::hub {

namespace {

constexpr float kSlideSeconds = 0.5f;

}  // namespace

void WCDoor::OnEnable() {
    RaycastOutput::OnSomewereTouch += Bind(this, &WCDoor::Touched);
}

void WCDoor::OnDisable() {
    RaycastOutput::OnSomewereTouch -= Bind(this, &WCDoor::Touched);
}

void WCDoor::Touched(Vec3 from, Vec3 to) {
    const auto slide = [this](WCDoor& door) {
        // Every enabled door hears each touch, so one that was not hit must ignore it.
        if (&door == this && !_isMoving) StartRoutine(OpenDoor());
    };
    RaycastOutput::OnClick<WCDoor>(from, to, Bind(this, slide));
}

Routine WCDoor::OpenDoor() {
    _isMoving = true;
    const PlayingSound creak = AudioController::PlaySound("CREAK2");
    // Flipped before the slide, so the toilet admits babies as soon as the door begins to open and
    // refuses them as soon as it begins to shut.
    _closed = !_closed;
    co_await Tween::MoveX(transform(), _closed ? _closedPos.x : _openPos->Position().x, kSlideSeconds);
    if (creak.IsPlaying()) creak.Stop();
    _isMoving = false;
}

void WC::StartAction(Character& character) {
    SetBuisy(true);
    character.Loop(_animationInZone);
    character.PutAt(*_pointCharacter, _pointCharacter->object());
}

void WC::EndAction(Character& character) {
    SetBuisy(false);
    character.object().SetParent(nullptr);
}

}  // namespace nursery::hub
