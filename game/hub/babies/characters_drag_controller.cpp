/*
 * Listens to the end of each baby's drag and looks for a place under the baby. The place may
 * refuse, and then the baby walks on, just as it does when there is no place at all.
 */
#include "game/hub/babies/characters_drag_controller.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace nursery::hub {

namespace {

// Gives the first place among the overlapping colliders, passing over those without one, or null.
ICharacterPlace* PlaceAt(Vec2 point) {
    for (const auto& collider : Physics2D::OverlapPointAll(point)) {
        if (auto* place = collider->Find<ICharacterPlace>()) return place;
    }
    return nullptr;
}

}  // namespace

void CharactersDragController::OnEnable() {
    Input::SetMultiTouch(false);
    for (const auto& baby : _characters) baby->drag().OnDragEnd += Bind(this, &CharactersDragController::Dropped);
}

void CharactersDragController::OnDisable() {
    for (const auto& baby : _characters) {
        // Unlike in `OnEnable`, a baby may already be gone here, as when the scene is torn down.
        if (baby) baby->drag().OnDragEnd -= Bind(this, &CharactersDragController::Dropped);
    }
}

void CharactersDragController::Dropped(Drag& drag) {
    auto& character = drag.Get<Character>();
    // Not the finger's last place: scrolling carries the baby on while the finger rests.
    ICharacterPlace* place = PlaceAt(drag.transform().Position());
    if (!place || !place->TryPlaceCharacter(character)) character.Movement().ContunueMove();
}

}  // namespace nursery::hub
