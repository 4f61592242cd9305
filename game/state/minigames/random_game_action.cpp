#include "game/state/minigames/random_game_action.h"

#include "game/state/panels/older/left_panel.h"
#include "game/state/record/progress.h"
#include "game/state/utils/my_utils.h"

namespace nursery {
namespace {

bool IsFreePlay() {
    return Progress::game().typeGame == TypeGame::Random;
}

bool IsButtonChosen() {
    return LeftPanel::instance->Buttonpressed.IsPressed;
}

}  // namespace

void RandomGameAction::StartMiniGame(std::string nameGame, Action action) {
    if (!IsFreePlay()) return;
    if (CurentStatus == Status::None) {
        if (IsButtonChosen()) {
            action();
            CurentStatus = Status::Action;
        }
    } else {
        if (nameGame != NameGame) NextGameAction = std::move(action);
        if (CurentStatus == Status::Action) EndGameAction();
        CurentStatus = Status::EndEction;
    }
    NameGame = std::move(nameGame);
}

void RandomGameAction::EndMiniGame(float TimeWait) {
    if (IsFreePlay()) MyUtils::StartTimer(TimeWait, Bind(this, &RandomGameAction::GoOn));
}

void RandomGameAction::GoOn() {
    const Action next = std::exchange(NextGameAction, nullptr);
    if (next && IsButtonChosen()) {
        next();
        CurentStatus = Status::Action;
        return;
    }
    CurentStatus = Status::None;
    NameGame.clear();
    if (!next) LeftPanel::instance->OffChooseAll();
    EndAllGame.Raise();
}

}  // namespace nursery
