/*
 * Books a change of coins first and animates it afterwards, so a count that is cut short loses
 * nothing.
 */
#include "game/state/coins/coin_count.h"

#include <string>

#include "engine/core/wait.h"
#include "framework/services/audio/audio_controller.h"
#include "game/state/record/progress.h"

namespace nursery {

void ShowBalance(Text& label) {
    label.text = std::to_string(Progress::game().Score_Global);
}

Routine CountCoins(Ref<Text> label, int change, Action onStep) {
    int shown = Progress::game().Score_Global;
    Progress::game().AddCoins(change);
    const int goal = Progress::game().Score_Global;
    while (shown != goal) {
        shown += shown < goal ? 1 : -1;
        label->text = std::to_string(shown);
        onStep();
        AudioController::PlaySound("Coin");
        co_await Seconds(kCoinStepSeconds);
    }
    // Another count may have moved the balance meanwhile, so the label ends on the current one
    // rather than on `goal`.
    ShowBalance(*label);
}

}  // namespace nursery
