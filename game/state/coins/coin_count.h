#pragma once

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

namespace nursery {

/// The time that each coin takes on a label.
inline constexpr float kCoinStepSeconds = 0.03f;

/// What coming back to the game is worth.
inline constexpr int kDailyCoins = 50;

void ShowBalance(Text& label);

/// Changes the balance at once, then steps the label there coin by coin, each with a clink and a call of `onStep`.
Routine CountCoins(Ref<Text> label, int change, Action onStep = nullptr);

}  // namespace nursery
