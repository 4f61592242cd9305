/*
 * Runs a day of timed events by the device's local clock. ChackEvent is meant to be called again
 * and again: a call renews the due times on a new day, then takes at most one step, which is to
 * switch to bedtime, pick the next event or start the one that is due. EndEvent closes the pending
 * event and looks for another. The list, the pending event and the day last seen are kept in the
 * game record, while isStart and isEventEnabled belong to this object.
 */
#include "game/state/campaign/push_in_time.h"

#include "engine/platform/device.h"
#include "framework/services/scenes/scene_loader.h"
#include "game/state/record/progress.h"

namespace nursery {
namespace {

namespace chrono = std::chrono;

// The order matters: the hours must rise, because FindNextEvent takes the first event still ahead,
// and ChackEvent treats the last entry as bedtime. An event given a season also counts as an
// everyday one.
std::vector<EventNotif> EventsOfADay() {
    const auto event = [](int id, const char* name, const char* icon, int hour, Scenes room,
                          Season season = Season::None) {
        return EventNotif{.NameNotif = name,
                          .Id = id,
                          .isEventEveryDay = season != Season::None,
                          .ShowNotifHour = hour,
                          .ScenesNeed = room,
                          .SeasonNeed = season,
                          .NameIcon = icon};
    };
    return {
        event(1, "Wake", "icon_2", 9, Scenes::Bedroom, Season::Night),
        event(2, "Eat", "icon_5", 11, Scenes::Kitchen),
        event(3, "Bath", "icon_3", 13, Scenes::BathsRoom),
        event(4, "fyyy", "icon_1", 15, Scenes::Diapers),
        event(5, "Play", "icon_4", 18, Scenes::GameRoom),
        event(6, "Fallasleep", "icon_2", 20, Scenes::Bedroom, Season::Day),
    };
}

chrono::local_seconds Now() {
    const Device& device = Device::Current();
    // Adding the offset turns UTC into local time: 10:00 with an offset of two hours is 12:00.
    return chrono::local_seconds(chrono::floor<chrono::seconds>(device.Now().time_since_epoch()) + device.UtcOffset());
}

chrono::local_days Today() {
    return chrono::floor<chrono::days>(Now());
}

void SetDueOn(EventNotif& event, chrono::local_days day) {
    // The clamp keeps the time within the given day; an hour of 24 would otherwise fall on the
    // next one.
    event.DateEnd = day + chrono::hours(std::clamp(event.ShowNotifHour, 0, 23));
}

void RollOverOnNewDay(GameRecord& game) {
    const int day = static_cast<int>(static_cast<unsigned>(chrono::year_month_day(Today()).day()));
    if (game.DateSaveEvent == day) return;
    for (EventNotif& event : game.eventNotifs) {
        event.isEventContinue = false;
        SetDueOn(event, Today());
    }
    game.DateSaveEvent = day;
    // The first rollover of a game only sets newDay, so that a game begun at noon picks its event
    // by the clock. Later rollovers begin with the first event of the day.
    if (game.newDay) game.NextEvent = game.eventNotifs.front();
    game.newDay = true;
}

bool IsPending(const GameRecord& game, const EventNotif& event) {
    return game.NextEvent && game.NextEvent->Id == event.Id;
}

void FindNextEvent(GameRecord& game) {
    // At 12:00 the events of 9 and 11 are marked as past and the one at 13 becomes the next.
    for (EventNotif& event : game.eventNotifs) {
        if (event.DateEnd > Now()) {
            game.NextEvent = event;
            return;
        }
        event.isEventContinue = true;
    }
    // Nothing is left today. The marks are cleared and the first event moves to tomorrow, but none
    // is chosen yet; a later call finds that one ahead.
    for (EventNotif& event : game.eventNotifs) event.isEventContinue = false;
    SetDueOn(game.eventNotifs.front(), Today() + chrono::days(1));
}

}  // namespace

PushInTime& PushInTime::instance() {
    if (!_instance) {
        _instance = SceneManager::Persistent().Create("_pushInTime").Add<PushInTime>();
        _instance->StartPettoroGame();
    }
    return *_instance;
}

void PushInTime::StartPettoroGame() {
    // An active game keeps its saved events; only an inactive one gets a fresh list.
    if (Progress::game().isActivePettoro) return;
    Progress::game().eventNotifs = EventsOfADay();
}

void PushInTime::ChackEvent() {
    GameRecord& game = Progress::game();
    if (!game.isActivePettoro || game.eventNotifs.empty()) return;
    RollOverOnNewDay(game);

    const EventNotif& bedtime = game.eventNotifs.back();
    // Once bedtime has passed it replaces whatever was pending. At 21:00 an unplayed 18:00 event
    // is dropped, and the following call can start bedtime.
    if (Now() > bedtime.DateEnd && !IsPending(game, bedtime) && !bedtime.isEventContinue) {
        game.NextEvent = bedtime;
    } else if (!game.NextEvent) {
        FindNextEvent(game);
    } else if (Now() > game.NextEvent->DateEnd && !isStart) {
        StartDueEvent(*game.NextEvent);
    }
}

void PushInTime::EndEvent() {
    GameRecord& game = Progress::game();
    if (!game.isActivePettoro) return;
    for (EventNotif& event : game.eventNotifs) event.isEventContinue |= IsPending(game, event);
    game.NextEvent.reset();
    ChackEvent();
    // FindNextEvent may just have cleared all marks. Setting them again for past events keeps
    // ChackEvent from choosing a finished bedtime once more the same evening.
    for (EventNotif& event : game.eventNotifs) event.isEventContinue |= Now() > event.DateEnd;
}

void PushInTime::EndGamePettoro() {
    GameRecord& game = Progress::game();
    game.eventNotifs.clear();
    // No day of the month is -1, so the first check of another game sets its due times.
    game.DateSaveEvent = -1;
    game.NextEvent.reset();
    game.newDay = false;
    _instance = nullptr;
    object().Destroy();
}

void PushInTime::StartDueEvent(const EventNotif& event) {
    // Keeps later calls of ChackEvent from starting the same event again.
    isStart = true;
    Progress::game().typeGame = TypeGame::Random;
    // Events without a season, such as "Eat", leave the current one as it is.
    if (event.SeasonNeed != Season::None) Progress::game().seasonPettoro = event.SeasonNeed;
    StartRoutine(EnableAfterTransition());
}

Routine PushInTime::EnableAfterTransition() {
    // The event is enabled only after any running scene change is over.
    co_await Until([] { return !SceneLoader::IsLoadingLevel(); });
    isEventEnabled = true;
}

}  // namespace nursery
