/*
 * Seats one baby at the cube, hiding the toys and locking the camera's following until it leaves.
 * The toy's events decide whether the cube and its waypoint stay open to others.
 */
#include "game/hub/places/toys_cube.h"

namespace nursery::hub {

void ToysCube::Wake() {
    _toy->OnTouchUP += Bind(this, &ToysCube::ToyMoved);
    _toy->OnPutToBox += Bind(this, &ToysCube::SetInBox);
    _toy->OnGetFromBox += Bind(this, &ToysCube::SetOutBox);
}

void ToysCube::StartAction(Character& character) {
    SetBuisy(true);
    character.Loop(_animationInZone);
    character.transform().SetPosition(_pointCharacter->Position());
    character.Turn(kFacingLeft);
    _toys->SetActive(false);
    _cameraFollowBehavior->SetLocked(true);
}

void ToysCube::EndAction(Character&) {
    _toys->SetActive(true);
    _cameraFollowBehavior->SetLocked(false);
    SetBuisy(false);
    // The line above has freed the waypoint too, so a moved toy must close it again.
    if (_isToyMoved) ToyMoved();
}

void ToysCube::ToyMoved() {
    _isToyMoved = true;
    if (!_pointObj) return;
    _pointObj->SetBuisy(true);
    _pointObj->ChangeType(PointType::None);
}

void ToysCube::SetInBox() {
    // Kept apart from the busy flag, which EndAction clears, so that drops are still refused.
    _isInBox = true;
    SetBuisy(true);
}

void ToysCube::SetOutBox() {
    _isInBox = false;
    // Hidden toys mean that a baby is playing, and the cube must then stay busy.
    const bool isPlayedAt = !_toys->IsActiveSelf();
    SetBuisy(isPlayedAt);
}

}  // namespace nursery::hub
