/*
 * Ties the baby's clip starts to the sounds that go with them for as long as it is enabled, and
 * hangs the foam on its head.
 */
#include "game/rooms/bathroom/older/mollo_controller_bath.h"

#include "game/rooms/bathroom/bath_baby_habits.h"

namespace nursery::bathroom {

void MolloControllerBath::Wake() {
    instanse = this;
    OlderBaby::Wake();
}

void MolloControllerBath::OnEnable() {
    OlderBaby::OnEnable();
    animMollo->OnClipStarted += Bind(this, &MolloControllerBath::State_Start);
}

void MolloControllerBath::OnDisable() {
    OlderBaby::OnDisable();
    // Each enabling adds the handler again, so one left on here would play a clip's sounds twice.
    if (animMollo) animMollo->OnClipStarted -= Bind(this, &MolloControllerBath::State_Start);
}

void MolloControllerBath::Initialize(Skeleton& shampooOnHead) {
    _shampooAnimation = shampooOnHead;
    shampooOnHead.object().SetParent(_shampooPosition, Keep::WorldPose);
}

void MolloControllerBath::State_Start(const TrackEntry& entry) {
    PlayClipStartSounds(*this, entry.name);
}

}  // namespace nursery::bathroom
