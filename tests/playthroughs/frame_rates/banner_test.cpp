// The phone's banner stands at the bottom of the rooms, over them: what a child must touch there stays in reach.
#include <fmt/ranges.h>

#include <set>

#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "tests/harness/older_rooms.h"
#include "tests/playthroughs/frame_rates/rooms.h"

namespace nursery::paces {
namespace {

/// Of a target's box, the most that the banner may hide: a corner of a blanket or a mat, never the middle.
constexpr float kMostHidden = 0.25f;

/// The banner, in window pixels, while it shows.
std::optional<Rect> BannerBox(const Game& game) {
    if (!game.IsActive("Ads/Banner")) return std::nullopt;
    const Rect box = game.Find("Ads/Banner").Get<RectTransform>().ScreenRect();
    const Vec2 a = Screen::ToWindow(box.min);
    const Vec2 b = Screen::ToWindow(box.max);
    return Rect{glm::min(a, b), glm::max(a, b)};
}

float Area(const Rect& box) {
    return box.Size().x * box.Size().y;
}

/// Notes what takes touches now with its middle, or much of it, under the banner.
void NoteWhatIsHidden(const Rect& banner, std::set<std::string>& hidden) {
    for (const probe::Target& target : probe::Targets()) {
        if (!target.box.Overlaps(banner)) continue;
        const float share = Area(target.box.Intersection(banner)) / Area(target.box);
        if (banner.Contains(target.box.Center()) || share > kMostHidden)
            hidden.insert(fmt::format("{} in {}", target.name, probe::SceneName()));
    }
}

class UnderTheBanner : public testing::TestWithParam<const Room*> {};

// The child plays the room through; before each move, what the room offers is looked at beside the banner.
TEST_P(UnderTheBanner, IsNothingThatAChildMustTouch) {
    constexpr int kMostMoves = 400;
    const Room& room = *GetParam();
    DriverOptions options{.isPhone = true};
    Game game(room.isOlder ? Older(options) : options);
    const Child child = room.enter(game);
    bool sawBanner = false;
    std::set<std::string> hidden;
    for (int move = 0; move < kMostMoves && child.isThere(); ++move) {
        if (const std::optional<Rect> banner = BannerBox(game)) {
            sawBanner = true;
            NoteWhatIsHidden(*banner, hidden);
        }
        child.act();
    }
    child.finish();
    EXPECT_TRUE(sawBanner);
    EXPECT_TRUE(hidden.empty()) << fmt::format("{}", hidden);
}

/// The rooms and tanks; the hubs show no banner.
std::vector<const Room*> RoomsWithTheBanner() {
    std::vector<const Room*> rooms;
    for (const Room& room : Rooms()) {
        if (std::string_view(room.name) != "House" && std::string_view(room.name) != "OlderHub") rooms.push_back(&room);
    }
    return rooms;
}

INSTANTIATE_TEST_SUITE_P(Rooms, UnderTheBanner, testing::ValuesIn(RoomsWithTheBanner()),
                         [](const auto& info) { return std::string(info.param->name); });

}  // namespace
}  // namespace nursery::paces
