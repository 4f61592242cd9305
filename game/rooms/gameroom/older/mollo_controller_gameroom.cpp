#include "game/rooms/gameroom/older/mollo_controller_gameroom.h"

#include "game/rooms/gameroom/gameroom_person.h"

namespace nursery::gameroom::older {
namespace {

/// So that a clip set at the activation does not sound before the room is ready.
constexpr float kListenDelay = 0.1f;

}  // namespace

void MolloControllerGameRoom::Wake() {
    OlderBaby::Wake();
    instanse = this;
}

void MolloControllerGameRoom::OnEnable() {
    Invoke(&MolloControllerGameRoom::StartEvent, kListenDelay);
}

void MolloControllerGameRoom::OnDisable() {
    CancelInvoke(&MolloControllerGameRoom::StartEvent);
    OlderBaby::OnDisable();
}

void MolloControllerGameRoom::SetSkin(std::string_view nameSkin) {
    animMollo->SetSkin(nameSkin);
    animMollo->SetToSetupPose();
}

void MolloControllerGameRoom::State_Event(const TrackEntry&, const std::string& name) {
    PlayGameRoomSound(name, isWhine_soundOne);
}

}  // namespace nursery::gameroom::older
