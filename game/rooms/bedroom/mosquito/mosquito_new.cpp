/*
 * Supplies the bedroom's side of the insect game: how the insect moves and sounds, where it lands
 * and how the baby reacts. The base class calls these hooks; `isCry` records a bite and decides
 * who ends the episode, the insect or the pacifier.
 */
#include "game/rooms/bedroom/mosquito/mosquito_new.h"

#include "framework/services/audio/audio_controller.h"
#include "game/rooms/bedroom/bed_room_person.h"
#include "game/rooms/bedroom/vivacity.h"

namespace nursery::bedroom {

void MosquitoNew::Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) {
    InsectMinigame::Initialize(miniGamePerson, gameIndex);
    _bittenPerson = PersonAs<BedRoomPerson>();
}

void MosquitoNew::BeginMinigameSelection() {
    // Cleared before the base begins, so that `HasBitten` does not answer for the last turn.
    isCry = false;
    InsectMinigame::BeginMinigameSelection();
    OnMinigameShown.Raise(*this);
}

InsectMinigame::Habits MosquitoNew::InsectHabits() const {
    const bool isFly = type == Type::Fly;
    return {.approachSeconds = 7,
            .buzz = isFly ? "Fly_sound" : "buzzing mosquito_sound",
            .buzzVolume = isFly ? 0.1f : 0.2f,
            .sitClip = "Sit",
            .biteEvent = "SitStopAnim"};
}

Vec2 MosquitoNew::LandingPoint() const {
    return _bittenPerson->MosuitoSitTarget().Position();
}

void MosquitoNew::Announce() {
    AudioController::PlayVoice("tg-86");
    _minigamePerson->AddAnim("1_FlyReaction", true, true);
}

void MosquitoNew::Bite() {
    Cry();
    _bittenPerson->ReactionOnBite();
}

void MosquitoNew::Cry() {
    // Set first, so that `HasBitten` and `CatchReaction` already know of the bite when the
    // pacifier's turn begins below.
    isCry = true;
    AddVivacityStep();
    _nippleMinigame->BeginMinigameSelection();
    OnAllowMinigameSelection.Raise();
}

void MosquitoNew::CatchReaction() {
    // A bitten baby is the pacifier's to calm, and may be taking it just now.
    if (!isCry) _minigamePerson->AddAnim("1_Idle", true, true);
}

}  // namespace nursery::bedroom
