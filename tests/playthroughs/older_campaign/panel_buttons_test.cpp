// The buttons that close an older room's lists stand where a child sees them whole, and never over the cloud that
// says what to pick, in every room that opens a list while the baby asks.
#include <fmt/ranges.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/state/clouds/cloud.h"
#include "game/state/panels/older/right_panel.h"
#include "tests/harness/players/older_kitchen_player.h"
#include "tests/playthroughs/older_bathroom/older_bath.h"
#include "tests/playthroughs/older_bedroom/older_bedtime.h"
#include "tests/support/screen_shapes.h"

namespace nursery {
namespace {

/// A list that a room opens while the cloud asks for what is in it.
struct Watch {
    /// The cloud's picture while the list is open.
    std::string wish;
    std::vector<std::string_view> buttons;
    /// Whether the list is open, or opening.
    bool (*isOpen)(Game&);
};

const std::vector<std::string_view> kPanelButtons = {"RightPanel/Tab", "RightPanel/Tick"};

bool IsPanelOpen(Game&) {
    return RightPanel::instance->IsOpen;
}

bool IsCookingOpen(Game& game) {
    return game.IsActive("Constructor");
}

/// What was seen wrong, once each, and what was looked at.
struct Notes {
    std::set<std::string> faults;
    std::set<std::string> looked;
};

/// Checks that the list's tick, once in view, stands by the list: beside it, not far below the end of a list drawn too
/// short.
void CheckTickByTheList(Game& game, Notes& notes) {
    // Of the screen's height.
    constexpr float kMostGap = 0.05f;
    const Rect tick = game.Find("RightPanel/Tick").Get<RectTransform>().ScreenRect();
    const Rect list = game.Find("RightPanel").Get<RectTransform>().ScreenRect();
    if (list.min.y - tick.max.y > kMostGap * static_cast<float>(game.options().size.y))
        notes.faults.insert("RightPanel/Tick stands far below the list of " + CloudWish());
}

/// Checks each of the buttons that is drawn in view now, and tells how many are. They slide in from beyond the edge, so
/// only buttons at rest are wanted whole in view.
int CheckButtons(Game& game, const Watch& watch, Notes& notes, bool isAtRest = false) {
    const Rect view{Vec2(0), Vec2(game.options().size)};
    const bool cloudShows = Cloud::instance && Cloud::instance->IsShow();
    int drawn = 0;
    for (const std::string_view name : watch.buttons) {
        if (!game.IsActive(name) || !game.Find(name).Get<Image>().IsEnabled()) continue;
        const Rect box = game.Find(name).Get<RectTransform>().ScreenRect();
        if (!box.Overlaps(view)) continue;
        ++drawn;
        if (name == "RightPanel/Tick") CheckTickByTheList(game, notes);
        if (isAtRest && !view.Contains(box)) notes.faults.insert(std::string(name) + " is cut by the edge");
        if (!cloudShows) continue;
        if (box.Overlaps(Game::OnScreen(Cloud::instance->mesh->Bounds())))
            notes.faults.insert(std::string(name) + " covers the cloud of " + CloudWish());
        const std::string caption = game.Find(name).name() + " by the cloud of " + CloudWish();
        if (notes.looked.insert(caption).second) game.Look(caption);
    }
    return drawn;
}

/// Plays the room until its list opens with all its buttons out while the cloud asks for what is in it, and then
/// waits, as a child who looks before picking.
template <class Child>
void WatchButtons(Game& game, const Watch& watch) {
    // The panel slides in for a second.
    constexpr float kRestSeconds = 1.2f;
    Child child(game);
    Notes notes;
    const auto isAsked = [&] {
        const int drawn = CheckButtons(game, watch, notes);
        return drawn == std::ssize(watch.buttons) && watch.isOpen(game) && CloudWish() == watch.wish;
    };
    child.PlayUntil(isAsked, "the list of " + watch.wish);
    for (int frame = game.FramesIn(kRestSeconds); frame > 0; --frame) {
        game.Step();
        CheckButtons(game, watch, notes);
    }
    EXPECT_EQ(CheckButtons(game, watch, notes, true), std::ssize(watch.buttons)) << "with the list of " << watch.wish;
    EXPECT_TRUE(notes.faults.empty()) << fmt::format("{}", notes.faults);
}

class OlderListButtons : public testing::TestWithParam<IVec2> {};

// The campaign's bottle run, with its bibs in the right panel and the bottle's cooking in a list of its own.
TEST_P(OlderListButtons, StandInViewAndClearOfTheCloudInTheKitchen) {
    Game game(Older({.size = GetParam()}));
    EnterCampaign(game, "Kitty", 2);
    WatchButtons<kitchen::OlderKitchenPlayer>(game, {"Bib", kPanelButtons, IsPanelOpen});
    WatchButtons<kitchen::OlderKitchenPlayer>(game, {"Bottle", {"Constructor/Cancel"}, IsCookingOpen});
}

TEST_P(OlderListButtons, StandInViewAndClearOfTheCloudInTheBathroom) {
    Game game(Older({.size = GetParam()}));
    EnterCampaign(game, "Puppy", bathroom::kBathStep);
    WatchButtons<bathroom::OlderBathChild>(game, {"Duck", kPanelButtons, IsPanelOpen});
}

TEST_P(OlderListButtons, StandInViewAndClearOfTheCloudInTheBedroom) {
    Game game(Older({.size = GetParam()}));
    EnterCampaign(game, "Panda", bedroom::kDayStep);
    WatchButtons<bedroom::OlderBedtimeChild>(game, {"Bedcover", kPanelButtons, IsPanelOpen});
}

INSTANTIATE_TEST_SUITE_P(OlderRooms, OlderListButtons, ScreenShapes(), ScreenName);

}  // namespace
}  // namespace nursery
