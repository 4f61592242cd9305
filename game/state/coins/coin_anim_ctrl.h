#pragma once

#include <array>

#include "engine/animation/animator.h"
#include "engine/ui/text.h"

namespace nursery {

/// The house's coin counter, through which every reward and bonus is paid.
class CoinAnimCtrl final : public Component {
public:
    /// The triggers of the animator on its object, one for each of the house's slots.
    static constexpr std::array kBabyTriggers{"Coin_Puppy", "Coin_Kitty",   "Coin_Tiba",
                                              "Coin_Panda", "Coin_Giraffe", "Coin_Unicorn"};

    // Set by the scene.
    Ref<Text> txtScore;
    Ref<SceneObject> objTxtScore;

    /// The balance has all the coins before the label starts to count them.
    Routine AdditionScoreCounter(int addScore);
    /// Pays the last task's reward, as often as it is called.
    void UpdateScore();
    void CoinAnimControl() { UpdateScore(); }
    /// Plays the flourish of the baby in that slot, if there is one.
    void CoinAnimControl(int babyesNum) const;

private:
    void Start() override;
    void PulseLabel() const;

    /// The counter's own, for the babies' flourishes.
    Ref<Animator> animCoins;
    /// The label's scale at rest, to which each pulse returns.
    Vec2 vecCurrScale{1};
};

}  // namespace nursery
