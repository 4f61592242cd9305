#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "framework/services/scenes/scenes.h"
#include "game/state/record/game_enums.h"

namespace nursery {

/// One of the day's timed care events; see `PushInTime`.
struct EventNotif {
    static constexpr std::chrono::local_days kEarliestDate{std::chrono::year(1) / 1 / 1};

    std::string NameNotif;
    int Id = -1;
    bool isEventContinue = false;  ///< Done for today.
    bool isStart = false;
    bool isEventEveryDay = false;
    int ShowNotifHour = -1;
    Scenes ScenesNeed = Scenes::None;
    Season SeasonNeed = Season::None;
    std::chrono::local_seconds DateEnd = kEarliestDate;  ///< When it is due.
    std::optional<std::string> NameIcon;

    bool operator==(const EventNotif&) const = default;
};

}  // namespace nursery
