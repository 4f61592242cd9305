#pragma once

#include "game/rooms/kitchen/cooking/cooking_minigame.h"

namespace nursery::kitchen {

/// Cooking that ends with the baby drinking from a bottle, and needing its face wiped.
class DrinkMinigame : public CookingOf<DrinkSkin> {
public:
    // Set by the scene.
    Ref<BaseMiniGame> _cleanFaceMinigame;

protected:
    using CookingOf::CookingOf;

    /// Gives the baby the drink, and answers how many seconds its clips take.
    float Serve();
    void CleanFaceAfter(float seconds);
};

/// Milk: powder goes into a bottle, which is shaken.
class ShakeBottleMinigame final : public DrinkMinigame {
public:
    ShakeBottleMinigame();

private:
    void Load() override;
    bool MayEncourage() const override;
    void ReachLastMark() override;
    void Vanished();
};

/// Juice: fruit goes into a blender, and the result is poured into a bottle.
class JuiceMakinMinigame final : public DrinkMinigame {
public:
    JuiceMakinMinigame();

private:
    void Load() override;
    void ReachLastMark() override;
    void State_Event(const TrackEntry& entry, const std::string& name) override;
};

}  // namespace nursery::kitchen
