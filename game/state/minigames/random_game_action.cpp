#include "game/state/minigames/random_game_action.h"

#include "game/state/campaign/free_play.h"
#include "game/state/panels/older/left_panel.h"
#include "game/state/utils/my_utils.h"

namespace nursery {
namespace {

bool IsButtonChosen() {
    return LeftPanel::instance->Buttonpressed.IsPressed;
}

}  // namespace

void RandomGameAction::StartMiniGame(std::string nameGame, Action action) {
    if (!IsFreePlay()) return;
    if (CurentStatus == Status::None) {
        if (IsButtonChosen()) Run(action);
    } else {
        // Once the running activity is over, its own button asks for it anew rather than to cut it short.
        if (nameGame != NameGame || _hasEnded) NextGameAction = std::move(action);
        if (CurentStatus == Status::Action && !_hasEnded) EndGameAction();
        CurentStatus = Status::EndEction;
    }
    NameGame = std::move(nameGame);
}

void RandomGameAction::EndMiniGame(float TimeWait) {
    if (!IsFreePlay()) return;
    // An activity that ended by itself lets go of its button at once. A child who sees it over and taps that button
    // again before the wait is out would otherwise let go of the choice with that tap, and lose it.
    if (CurentStatus == Status::Action && !NextGameAction) {
        LeftPanel::instance->OffChooseAll();
        _hasEnded = true;
    }
    MyUtils::StartTimer(TimeWait, Bind(this, &RandomGameAction::GoOn));
}

void RandomGameAction::Run(const Action& action) {
    // Only an activity that has a way of being cut short sets one; another's must not be used for it.
    EndGameAction = nullptr;
    _hasEnded = false;
    action();
    CurentStatus = Status::Action;
}

void RandomGameAction::GoOn() {
    const Action next = std::exchange(NextGameAction, nullptr);
    if (next && IsButtonChosen()) {
        Run(next);
        return;
    }
    CurentStatus = Status::None;
    EndGameAction = nullptr;
    _hasEnded = false;
    NameGame.clear();
    if (!next) LeftPanel::instance->OffChooseAll();
    EndAllGame.Raise();
}

}  // namespace nursery
