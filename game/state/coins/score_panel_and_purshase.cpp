/*
 * Drives a room's coin counter: its balance, its blinking plus and its count up or down.
 */
#include "game/state/coins/score_panel_and_purshase.h"

#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "game/state/coins/coin_count.h"
#include "game/state/record/progress.h"

namespace nursery {
namespace {

constexpr float kHideSeconds = 1;
constexpr float kBlinkPeriod = 5;

}  // namespace

void ScorePanelAndPurshase::Start() {
    ShowBalance(*txtScore);
    if (Progress::game().CurentScene == Scenes::NewSelectionMenu) BlinkingСonstantly();
    object().SetActive(false);
}

void ScorePanelAndPurshase::HidePanel() const {
    Tween::MoveY(transform(), hideYposition, kHideSeconds);
}

void ScorePanelAndPurshase::BlinkingOneTime() {
    objBtnPlus->Get<Animator>().SetTrigger("toBlink");
}

void ScorePanelAndPurshase::BlinkingСonstantly() {
    // The repeating call waits a full period first, so this one makes the blinks fall at 0, 5 and
    // 10 seconds.
    BlinkingOneTime();
    InvokeRepeating(&ScorePanelAndPurshase::BlinkingOneTime, kBlinkPeriod, kBlinkPeriod);
}

void ScorePanelAndPurshase::EachDayAddCoins() {
    Progress::game().AddCoins(kDailyCoins);
}

Routine ScorePanelAndPurshase::AdditionScoreCounter(int addScore) const {
    // Negative amounts pass through, unlike in the house's counter, because a price of 30 arrives
    // here as -30.
    return CountCoins(txtScore, addScore);
}

}  // namespace nursery
