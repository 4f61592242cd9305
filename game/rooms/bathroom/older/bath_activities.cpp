/*
 * Joins four minigames to the view in both directions: the view's choice of activity starts one,
 * and the end of one calls the view back. `Start` initializes all four with the selected baby
 * before it subscribes `Begin`, so no activity can be asked for here until its minigame is
 * prepared.
 */
#include "game/rooms/bathroom/older/bath_activities.h"

namespace nursery::bathroom {

void BathActivities::Start() {
    BaseMiniGamePerson& baby = view->SelectedBaby().Get<BaseMiniGamePerson>();
    BodyWashingMinigame& sponge = view->SpongeWashing();
    int index = 0;
    for (BathMinigame* minigame :
         std::initializer_list<BathMinigame*>{shampoo.get(), &sponge, view->ShowerS.get(), view->_bublesPistol.get()}) {
        minigame->_beginsNext = false;
        minigame->Initialize(baby, index++);
    }
    const auto ended = Bind(view, &BathView::EndActivity);
    shampoo->OnAllowMinigameSelection += ended;
    sponge.OnAllowMinigameSelection += ended;
    // This event carries the game and a flag, which the view does not need, so the lambda drops
    // them.
    view->ShowerS->OnMinigameFinished += Bind(this, [this](BaseMiniGame&, bool) { view->EndActivity(); });
    view->_bublesPistol->OnMinigameFinished += Bind(this, [this](BaseMiniGame&, bool) { view->EndPistolGame(); });
    view->OnActivityChosen += Bind(this, &BathActivities::Begin);
}

// Only the shower sets an `EndGameAction`. A name that matches no branch starts nothing, but still
// clears the action.
void BathActivities::Begin(const std::string& activity) {
    // In free play another button waits for the washing to end, except that it turns the shower off.
    view->RandomGameA.EndGameAction = nullptr;
    if (activity == buttons::kShampoo) {
        shampoo->BeginAndShow();
    } else if (activity == buttons::kSponge) {
        view->SpongeWashing().BeginAndShow();
    } else if (activity == buttons::kShower) {
        Shower& shower = *view->ShowerS;
        view->RandomGameA.EndGameAction = Bind(shower, [&shower] { shower.EndGame(); });
        shower.BeginAndShow();
    } else if (activity == "Pistol") {
        view->_bublesPistol->TakeOut();
    }
}

}  // namespace nursery::bathroom
