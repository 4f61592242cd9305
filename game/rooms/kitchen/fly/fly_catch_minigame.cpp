/*
 * Fills in the baby's side of the insect game: where the fly heads, how the baby reacts and what a
 * bite leads to. _hasAlreadyBitten carries the outcome from Bite to HasBitten and CatchReaction. A
 * bite hands the turn to the dummy's minigame through Cry.
 */
#include "game/rooms/kitchen/fly/fly_catch_minigame.h"

#include "game/rooms/kitchen/kitchen_person.h"
#include "game/state/utils/my_utils.h"

namespace nursery::kitchen {

void FlyCatchMinigame::Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) {
    InsectMinigame::Initialize(miniGamePerson, gameIndex);
    _bittenPerson = PersonAs<KitchenPerson>();
}

void FlyCatchMinigame::BeginMinigameSelection() {
    // Cleared before the base class starts the turn, so HasBitten does not answer for a bite from
    // an earlier one.
    _hasAlreadyBitten = false;
    InsectMinigame::BeginMinigameSelection();
}

InsectMinigame::Habits FlyCatchMinigame::InsectHabits() const {
    return {.approachSeconds = 10,
            .buzz = "Fly_sound",
            .buzzVolume = 0.5f,
            .sitClip = "Stay",
            .biteEvent = "StayStopAnim",
            .wingTrack = 9};
}

Vec2 FlyCatchMinigame::LandingPoint() const {
    return _bittenPerson->MosuitoSitTarget().Position();
}

void FlyCatchMinigame::Announce() {
    MyUtils::PlaySound("tg-95");
    _minigamePerson->AddAnim("3_FlyReaction", true, true);
}

void FlyCatchMinigame::Land() {
    _minigamePerson->AddAnim("3_Eyes", true, true);
}

void FlyCatchMinigame::Cry() {
    EnabledState = false;
    _nippleMinigame->BeginMinigameSelection();
}

void FlyCatchMinigame::Bite() {
    // Set before Cry starts the dummy's turn, so from then on CatchReaction leaves the baby's
    // animation alone.
    _hasAlreadyBitten = true;
    Cry();
    _bittenPerson->ReactionOnBite();
}

void FlyCatchMinigame::CatchReaction() {
    // A bitten baby is the dummy's to calm, and may be catching it just now.
    if (!_hasAlreadyBitten) _minigamePerson->AddAnim("3_Idle", true, true);
}

}  // namespace nursery::kitchen
