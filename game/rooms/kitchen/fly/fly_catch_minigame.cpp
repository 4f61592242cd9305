#include "game/rooms/kitchen/fly/fly_catch_minigame.h"

#include "game/rooms/kitchen/kitchen_person.h"
#include "game/state/utils/my_utils.h"

namespace nursery::kitchen {

InsectMinigame::Habits FlyCatchMinigame::InsectHabits() const {
    return {.approachSeconds = 10,
            .buzz = "Fly_sound",
            .buzzVolume = 0.5f,
            .sitClip = "Stay",
            .biteEvent = "StayStopAnim",
            .wingTrack = 9};
}

Vec2 FlyCatchMinigame::LandingPoint() const {
    return PersonAs<KitchenPerson>().MosuitoSitTarget().Position();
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
    Cry();
    PersonAs<KitchenPerson>().ReactionOnBite();
}

void FlyCatchMinigame::CatchReaction() {
    // A bitten baby is the dummy's to calm, and may be catching it just now.
    if (!_hasAlreadyBitten) _minigamePerson->AddAnim("3_Idle", true, true);
}

}  // namespace nursery::kitchen
