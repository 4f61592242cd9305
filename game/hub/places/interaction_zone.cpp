/*
 * Keeps the list of babies in a place and calls StartAction and EndAction as they come and go.
 * Drops and arrivals on foot both end up in ApplyState, and picking a baby up leads through Exit
 * to ResetState.
 */
#include "game/hub/places/interaction_zone.h"

namespace nursery::hub {

bool InteractionZone::TryPlaceCharacter(Character& character) {
    if (!TakesDrops()) return false;
    PlaceCharacter(character);
    return true;
}

void InteractionZone::SetPatient(Character& character) {
    ApplyState(character);
    OnSetPatient.Raise(_pointType, character);
}

void InteractionZone::ApplyState(Character& character) {
    if (Holds(character) || !Admits()) return;
    _currentCharacters.emplace_back(character);
    character.drag().OnDragBegin += Bind(this, &InteractionZone::Exit);
    // Stopped first, or the walk would go on moving a baby that StartAction has placed.
    character.Movement().ResetAllVariables();
    StartAction(character);
}

void InteractionZone::ResetState(Character& character) {
    // A second call finds nothing to erase, so EndAction runs once for each stay.
    if (std::erase(_currentCharacters, Ref(character)) == 0) return;
    character.drag().OnDragBegin -= Bind(this, &InteractionZone::Exit);
    EndAction(character);
}

void InteractionZone::SetBuisy(bool flag) {
    _isBuisy = flag;
    if (_pointObj) _pointObj->SetBuisy(flag);
}

void InteractionZone::Exit(Drag& draggable) {
    ResetState(draggable.Get<Character>());
    SetBuisy(false);
}

}  // namespace nursery::hub
