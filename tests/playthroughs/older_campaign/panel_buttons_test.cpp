// The right panel's tab and tick stand where a child sees them whole, and never over the cloud that says what to
// pick, in every older room that opens the panel while the baby asks.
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

constexpr std::string_view kPanelButtons[] = {"RightPanel/Tab", "RightPanel/Tick"};

/// A campaign step that opens the panel while the cloud asks for what is in it.
struct Watch {
    std::string baby;
    int step;
    /// The cloud's picture while the list is open.
    std::string wish;
};

/// What was seen wrong, once each, and what was looked at.
struct Notes {
    std::set<std::string> faults;
    std::set<std::string> looked;
};

/// Checks each panel button that is drawn in view now, and tells how many are. They slide in from beyond the edge, so
/// only buttons at rest are wanted whole in view.
int CheckPanelButtons(Game& game, Notes& notes, bool isAtRest = false) {
    const Rect view{Vec2(0), Vec2(game.options().size)};
    const bool cloudShows = Cloud::instance && Cloud::instance->IsShow();
    int drawn = 0;
    for (const std::string_view name : kPanelButtons) {
        if (!game.IsActive(name) || !game.Find(name).Get<Image>().IsEnabled()) continue;
        const Rect box = game.Find(name).Get<RectTransform>().ScreenRect();
        if (!box.Overlaps(view)) continue;
        ++drawn;
        if (isAtRest && !(view.Contains(box.min) && view.Contains(box.max)))
            notes.faults.insert(std::string(name) + " is cut by the edge");
        if (!cloudShows) continue;
        if (box.Overlaps(Game::OnScreen(Cloud::instance->mesh->Bounds())))
            notes.faults.insert(std::string(name) + " covers the cloud of " + CloudWish());
        const std::string caption = game.Find(name).name() + " by the cloud of " + CloudWish();
        if (notes.looked.insert(caption).second) game.Look(caption);
    }
    return drawn;
}

/// Plays the room until its list opens with both buttons out while the cloud asks for what is in it, and then waits,
/// as a child who looks before picking.
template <class Child>
void WatchPanelButtons(Game& game, const Watch& watch) {
    // The panel slides in for a second.
    constexpr float kRestSeconds = 1.2f;
    EnterCampaign(game, watch.baby, watch.step);
    Child child(game);
    Notes notes;
    const auto isAsked = [&] {
        const int drawn = CheckPanelButtons(game, notes);
        return drawn == std::ssize(kPanelButtons) && RightPanel::instance->IsOpen && CloudWish() == watch.wish;
    };
    child.PlayUntil(isAsked, "the list of " + watch.wish);
    for (int frame = game.FramesIn(kRestSeconds); frame > 0; --frame) {
        game.Step();
        CheckPanelButtons(game, notes);
    }
    EXPECT_EQ(CheckPanelButtons(game, notes, true), std::ssize(kPanelButtons)) << "with the list of " << watch.wish;
    EXPECT_TRUE(notes.faults.empty()) << fmt::format("{}", notes.faults);
}

class OlderPanelButtons : public testing::TestWithParam<IVec2> {};

TEST_P(OlderPanelButtons, StandInViewAndClearOfTheCloudInTheKitchen) {
    Game game(Older({.size = GetParam()}));
    // The campaign's bottle run.
    WatchPanelButtons<kitchen::OlderKitchenPlayer>(game, {"Kitty", 2, "Bib"});
}

TEST_P(OlderPanelButtons, StandInViewAndClearOfTheCloudInTheBathroom) {
    Game game(Older({.size = GetParam()}));
    WatchPanelButtons<bathroom::OlderBathChild>(game, {"Puppy", bathroom::kBathStep, "Duck"});
}

TEST_P(OlderPanelButtons, StandInViewAndClearOfTheCloudInTheBedroom) {
    Game game(Older({.size = GetParam()}));
    WatchPanelButtons<bedroom::OlderBedtimeChild>(game, {"Panda", bedroom::kDayStep, "Bedcover"});
}

INSTANTIATE_TEST_SUITE_P(OlderRooms, OlderPanelButtons, ScreenShapes(), ScreenName);

}  // namespace
}  // namespace nursery
