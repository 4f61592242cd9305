/*
 * Pays rewards into the balance and makes the house's label pulse with each coin. A bonus booked
 * in the record is paid when the counter starts, and the last task's reward when UpdateScore is
 * called.
 */
#include "game/state/coins/coin_anim_ctrl.h"

#include <utility>

#include "engine/tween/tween.h"
#include "game/state/coins/coin_count.h"
#include "game/state/record/progress.h"

namespace nursery {
namespace {

constexpr float kPulseScale = 1.1f;

}  // namespace

void CoinAnimCtrl::Start() {
    animCoins = Find<Animator>();
    ShowBalance(*txtScore);
    vecCurrScale = objTxtScore->transform().LocalScale();
    int& bonus = Progress::game().Score_Bonus;
    // The bonus is zeroed in the record before it is paid, so the next start does not pay it
    // again.
    if (bonus > 0) StartRoutine(AdditionScoreCounter(std::exchange(bonus, 0)));
}

Routine CoinAnimCtrl::AdditionScoreCounter(int addScore) {
    // A damaged save may hold a negative reward, and nothing takes coins from a child.
    return CountCoins(txtScore, std::max(addScore, 0), Bind(this, &CoinAnimCtrl::PulseLabel));
}

void CoinAnimCtrl::UpdateScore() {
    StartRoutine(AdditionScoreCounter(Progress::game().Score_Task));
}

void CoinAnimCtrl::CoinAnimControl(int babyesNum) const {
    if (animCoins && babyesNum >= 0 && babyesNum < std::ssize(kBabyTriggers))
        animCoins->SetTrigger(kBabyTriggers[babyesNum]);
}

void CoinAnimCtrl::PulseLabel() const {
    Transform& label = objTxtScore->transform();
    // Both targets come from the resting scale, so pulses that overlap, each lasting two coin
    // steps, cannot add up.
    Tween::Sequence()
        .Append(Tween::Scale(label, vecCurrScale * kPulseScale, kCoinStepSeconds))
        .Append(Tween::Scale(label, vecCurrScale, kCoinStepSeconds));
}

}  // namespace nursery
