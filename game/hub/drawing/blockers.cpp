/*
 * Keeps touches from doing two things at once: pressing this object stops the camera, and carrying
 * something stops the drawing. Both work in pairs, where the release undoes what the press did.
 */
#include "game/hub/drawing/blockers.h"

#include "game/hub/drawing/sponge.h"
#include "game/hub/touch/sound_loop.h"

namespace nursery::hub {

void CameraMoveBlockerOnTouch::Wake() {
    Sponge::OnMoveSponge += Bind(this, [this] { _isMoveSponge = true; });
    Sponge::OnEndMoveSponge += Bind(this, [this] { _isMoveSponge = false; });
}

void CameraMoveBlockerOnTouch::OnPointerDown(const PointerEvent&) {
    // Disabling also makes the camera drop its held point, so it does not jump on release.
    _component->SetEnabled(false);
    // Decided at the press alone; a sponge that starts later does not stop this sound.
    if (!_isMoveSponge) StartLoop(_playingSound, sound);
}

void CameraMoveBlockerOnTouch::OnPointerUp(const PointerEvent&) {
    _component->SetEnabled(true);
    StopLoop(_playingSound);
}

void DrawingBlocker::Start() {
    for (const auto& drag : Carried(_charactersDrag, _behaviorDrag)) {
        drag->OnDragBegin += Bind(this, &DrawingBlocker::DisableDraw);
        drag->OnDragEnd += Bind(this, &DrawingBlocker::EnableDraw);
    }
}

void DrawingBlocker::DisableDraw() {
    // Goes through the shared pointer that the board sets as it wakes, so a board must exist
    // before the first carry.
    Drawable::drawable->isInteractive = false;
}

void DrawingBlocker::EnableDraw() {
    Drawable::drawable->isInteractive = true;
}

}  // namespace nursery::hub
