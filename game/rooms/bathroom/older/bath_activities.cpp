#include "game/rooms/bathroom/older/bath_activities.h"

namespace nursery::bathroom {

void BathActivities::Start() {
    BaseMiniGamePerson& baby = view->SelectedBaby().Get<BaseMiniGamePerson>();
    int index = 0;
    for (BathMinigame* minigame :
         std::initializer_list<BathMinigame*>{shampoo.get(), sponge.get(), shower.get(), pistol.get()}) {
        minigame->_beginsNext = false;
        minigame->Initialize(baby, index++);
    }
    const auto ended = Bind(view, &BathView::EndActivity);
    shampoo->OnAllowMinigameSelection += ended;
    sponge->OnAllowMinigameSelection += ended;
    shower->OnMinigameFinished += Bind(this, [this](BaseMiniGame&, bool) { view->EndActivity(); });
    pistol->OnMinigameFinished += Bind(this, [this](BaseMiniGame&, bool) { view->EndPistolGame(); });
    view->OnActivityChosen += Bind(this, &BathActivities::Begin);
}

void BathActivities::Begin(const std::string& activity) {
    // In free play another button waits for the washing to end, except that it turns the shower off.
    view->RandomGameA.EndGameAction = nullptr;
    if (activity == buttons::kShampoo) {
        shampoo->BeginAndShow();
    } else if (activity == buttons::kSponge) {
        sponge->BeginAndShow();
    } else if (activity == buttons::kShower) {
        view->RandomGameA.EndGameAction = Bind(shower, [this] { shower->EndGame(); });
        shower->BeginAndShow();
    } else if (activity == "Pistol") {
        pistol->TakeOut();
    }
}

}  // namespace nursery::bathroom
