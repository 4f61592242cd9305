/*
 * Lifts a baby above the house while it is carried and puts it back at its earlier sorting order
 * afterwards.
 */
#include "game/hub/touch/character_drag.h"

#include "game/hub/babies/character.h"

namespace nursery::hub {

namespace {

constexpr int kCarriedOrder = 100;
constexpr std::string_view animationOnDrag = "1_Idle";

}  // namespace

void CharacterDrag::Start() {
    _startLayer = Get<SortingGroup>().sortingOrder;
}

void CharacterDrag::SetCharacterForDrag() {
    Get<SortingGroup>().sortingOrder = kCarriedOrder;
    Get<Character>().Loop(animationOnDrag);
}

void CharacterDrag::BeginDrag() {
    // This comes before the base call, so listeners to OnDragBegin already find the baby in its
    // carried state.
    SetCharacterForDrag();
    Drag::BeginDrag();
}

void CharacterDrag::EndDrag() {
    Get<SortingGroup>().sortingOrder = _startLayer;
    Drag::EndDrag();
}

}  // namespace nursery::hub
