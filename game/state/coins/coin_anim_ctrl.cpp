#include "game/state/coins/coin_anim_ctrl.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "game/state/coins/coin_count.h"
#include "game/state/record/progress.h"

namespace nursery {
namespace {

constexpr float kPulseScale = 1.1f;

}  // namespace

void CoinAnimCtrl::Start() {
    ShowBalance(*txtScore);
    _restScale = objTxtScore->transform().LocalScale();
    int& bonus = Progress::game().Score_Bonus;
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
    if (babyesNum >= 0 && babyesNum < std::ssize(kBabyTriggers)) Get<Animator>().SetTrigger(kBabyTriggers[babyesNum]);
}

void CoinAnimCtrl::PulseLabel() const {
    Transform& label = objTxtScore->transform();
    Tween::Sequence()
        .Append(Tween::Scale(label, _restScale * kPulseScale, kCoinStepSeconds))
        .Append(Tween::Scale(label, _restScale, kCoinStepSeconds));
}

}  // namespace nursery
