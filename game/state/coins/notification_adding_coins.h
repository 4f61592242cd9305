#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/scene/component.h"
#include "game/state/coins/coin_count.h"
#include "game/state/record/progress.h"

namespace nursery {

/// Books the daily bonus when the game was launched from the coin notification. It does so each time it wakes, so it
/// belongs in a scene that is loaded only once.
class NotificationAddingCoins final : public Component {
public:
    /// `launchIntent` is that of the notification that launched the game, if one did.
    explicit NotificationAddingCoins(std::optional<std::string> launchIntent)
        : _launchIntent(std::move(launchIntent)) {}

    std::string m_CoinsIntent = "AddCoins";

    static void EachDayAddCoins() { Progress::game().Score_Bonus = kDailyCoins; }

private:
    void Wake() override {
        if (_launchIntent == m_CoinsIntent) EachDayAddCoins();
    }

    std::optional<std::string> _launchIntent;
};

}  // namespace nursery
