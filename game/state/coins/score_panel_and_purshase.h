#pragma once

#include "engine/ui/text.h"

namespace nursery {

/// A room's coin counter. It deactivates itself when it starts: coins are paid, and shown, in the house.
class ScorePanelAndPurshase final : public Component {
public:
    static inline Ref<ScorePanelAndPurshase> instance;

    // Set by the scene.
    Ref<Text> txtScore;
    /// Its animator has the trigger "toBlink".
    Ref<SceneObject> objBtnPlus;
    /// In the world.
    float hideYposition = 50;

    void HidePanel() const;
    void BlinkingOneTime();
    void BlinkingСonstantly();
    static void EachDayAddCoins();
    Routine AdditionScoreCounter(int addScore) const;
    Routine SubtractionScoreCounter(int price) const { return AdditionScoreCounter(-price); }
    void SubtractionScore(int price) { StartRoutine(SubtractionScoreCounter(price)); }

private:
    void Wake() override { instance = this; }
    void Start() override;
};

}  // namespace nursery
