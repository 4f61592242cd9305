/*
 * Sets the device clock to chosen local hours around the turn of a month and checks which daily
 * event comes next. ChackEvent compares the schedule with the clock and may start free play, while
 * EndEvent marks the current event as done and moves on. Both work on the shared progress record,
 * where the tests read the outcome.
 */
#include "game/state/campaign/push_in_time.h"

#include <gmock/gmock.h>

#include "engine/platform/scripted_device.h"
#include "game/state/record/progress.h"

namespace nursery {
namespace {

using namespace std::chrono;
using testing::ElementsAre;

class Schedule : public testing::Test {
protected:
    static constexpr year_month_day kLastOfJune = 2025y / 6 / 30;

    // The schedule has to be switched on first, since EndEvent leaves the record alone while it is
    // off.
    Schedule() { game.isActivePettoro = true; }

    static void SetLocalTime(hours sinceMidnight) {
        ScriptedDevice::Current().utcOffset = 3h;
        // The device keeps UTC, so the offset is taken off: 12h local becomes 09:00 UTC. Hours
        // beyond 24 run into July, as 24h + 10h does for 10:00 on the first.
        ScriptedDevice::Current().launchTime = sys_days(kLastOfJune) + sinceMidnight - 3h;
    }

    std::vector<std::string> Done() const {
        std::vector<std::string> names;
        for (const EventNotif& event : game.eventNotifs) {
            if (event.isEventContinue) names.push_back(event.NameNotif);
        }
        return names;
    }

    GameRecord& game = Progress::game();
    PushInTime& schedule = PushInTime::instance();
};

TEST_F(Schedule, TheNextEventStartsFreePlayOnceItIsDue) {
    SetLocalTime(12h);
    schedule.ChackEvent();
    EXPECT_EQ(game.NextEvent.value().NameNotif, "Bath");
    EXPECT_THAT(Done(), ElementsAre("Wake", "Eat"));
    EXPECT_EQ(game.typeGame, TypeGame::Campaign);

    // Bath was next but not yet due at 12:00. By 14:00 it is due, and that turns the campaign into
    // free play.
    SetLocalTime(14h);
    schedule.ChackEvent();
    EXPECT_EQ(game.typeGame, TypeGame::Random);
    EXPECT_TRUE(PushInTime::isEventEnabled);

    schedule.EndEvent();
    EXPECT_THAT(Done(), ElementsAre("Wake", "Eat", "Bath"));
    EXPECT_EQ(game.NextEvent.value().NameNotif, "fyyy");
}

TEST_F(Schedule, AfterBedtimeComesNextMonthsMorning) {
    SetLocalTime(21h);
    schedule.ChackEvent();
    EXPECT_EQ(game.NextEvent.value().NameNotif, "Fallasleep");

    schedule.EndEvent();
    // Ending the day's last event moves the first one to 09:00 on the next day, across the end of
    // June.
    EXPECT_EQ(game.eventNotifs.front().DateEnd, local_days(2025y / 7 / 1) + 9h);

    // An hour past the new date Wake is next again, and the marks of the day before are cleared.
    SetLocalTime(24h + 10h);
    schedule.ChackEvent();
    EXPECT_EQ(game.NextEvent.value().NameNotif, "Wake");
    EXPECT_THAT(Done(), ElementsAre());
    EXPECT_EQ(game.seasonPettoro, Season::Night);
}

TEST_F(Schedule, NothingHappensWhileItIsOffOrEmpty) {
    game.isActivePettoro = false;
    const GameRecord before = game;
    schedule.EndEvent();
    EXPECT_TRUE(game == before);

    game.isActivePettoro = true;
    game.eventNotifs.clear();
    schedule.EndEvent();
    EXPECT_FALSE(game.NextEvent);
}

}  // namespace
}  // namespace nursery
