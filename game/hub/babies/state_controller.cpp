/*
 * Ties a baby's movement and drag events to the play places. Reaching a point or being set on a
 * zone leads to `Enter`, which picks the state for that kind of point and lets its zone act. A new
 * move or a drag ends the current state through `ResetState`.
 */
#include "game/hub/babies/state_controller.h"

#include "game/hub/places/interaction_zone.h"

namespace nursery::hub {

void BabyStateBase::ApplyState(Character& character) {
    _interactionZone->ApplyState(character);
}

void BabyStateBase::ResetState(Character& character) {
    _interactionZone->ResetState(character);
}

// The height is set before the zone takes over, and x is kept: dropped at (4, 1) with the seat at
// height 2.5, the baby sits at (4, 2.5).
void SofaState::ApplyState(Character& character) {
    Transform& baby = character.transform();
    baby.SetPosition(Vec3(baby.Position().x, _interactionZone->_pointCharacter->Position().y, 0));
    BabyStateBase::ApplyState(character);
}

void StateController::Start() {
    Get<CharacterDrag>().OnDragBegin += Bind(this, &StateController::ResetState);
    Get<BabyMovement>().OnCompleteMove += Bind(this, &StateController::SetStateOnConpleteMove);
    Get<BabyMovement>().OnStartMove += Bind(this, &StateController::ResetState);
    for (const auto& state : _babyStateBases) {
        state->_interactionZone->OnSetPatient += Bind(this, &StateController::SetState);
    }
}

void StateController::ResetState() {
    // Cleared before the call, so that a second reset, or one without a state, does nothing.
    if (const auto state = std::exchange(_currentState, nullptr)) state->ResetState(Get<Character>());
}

void StateController::SetState(PointType pointType, Character& character) {
    // The zone's event names the baby concerned; the controllers of other babies must ignore it.
    if (&character.object() == &object()) Enter(pointType);
}

void StateController::Enter(PointType pointType) {
    const auto state = std::ranges::find(_babyStateBases, pointType, [](const auto& one) { return one->_pointType; });
    // A point of a kind without a state, so there is nothing to play.
    if (state == _babyStateBases.end()) return;
    auto& character = Get<Character>();
    (*state)->ApplyState(character);
    // Applying does not prove that the zone took the baby. Only a state that holds it is
    // remembered, and so reset later.
    if ((*state)->_interactionZone->Holds(character)) {
        _currentState = *state;
    } else {
        character.Behavior().MakePause();  // A shut door or a slide in use: the baby waits, and goes elsewhere.
    }
}

}  // namespace nursery::hub
