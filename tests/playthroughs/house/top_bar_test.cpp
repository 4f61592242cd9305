// The room badges and go buttons ride along with the house; the buttons and the coins along the top stay put. None may
// hide another.
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/hub/zones/minigame_icon.h"
#include "tests/playthroughs/house/house_visit.h"

namespace nursery::hub {
namespace {

const std::vector<std::string> kTopBar = {"Hud/Home", "CoinCounter", "BedPanel/Panel/Switch"};

/// Where the badge is on the screen at the top of its swell.
Rect SwollenBadge(const Game& game, const std::string& stretch) {
    const SceneObject& icon = game.Find(stretch + "/Zone/Sign/Icon");
    const Rect now = Game::OnScreen(icon.Get<SpriteRenderer>().Bounds());
    const float growth = MinigameIcon::kSwollenScale / icon.transform().LocalScale().x;
    return Rect::Around(now.Center(), now.Size() * growth);
}

Rect ScreenRectOf(const Game& game, const std::string& piece) {
    return game.Find(piece).Get<RectTransform>().ScreenRect();
}

Rect GoButton(const Game& game, const std::string& stretch) {
    return Game::OnScreen(game.Find(stretch + "/Zone/Sign/Go").Get<SpriteRenderer>().Bounds());
}

/// The top of the skull of the baby that sits in a zone, on the screen.
float HeadTop(const Game& game, const std::string& baby) {
    const SceneObject& top = *game.Find(baby).FindDescendant("HeadTop");
    return Camera::Main()->WorldToScreen(top.transform().Position()).y;
}

class TopBar : public testing::TestWithParam<IVec2> {};

TEST_P(TopBar, NoBadgePassesUnderItWhileTheHouseScrolls) {
    HouseVisit game({.size = GetParam()});
    game.BeginQuietly();
    PanTo(game, "LeftEnd");
    int views = 0;
    for (float before = CameraX() - 1; before != CameraX(); ++views) {
        before = CameraX();
        for (const std::string& stretch : kStretchesWithRooms) {
            const Rect badge = SwollenBadge(game, stretch);
            for (const std::string& piece : kTopBar) {
                EXPECT_FALSE(badge.Overlaps(ScreenRectOf(game, piece)))
                    << stretch << "'s badge under " << piece << " with the camera at " << CameraX();
            }
        }
        Swipe(game, 0.7f, 0.5f);
        game.Wait(0.3f);
    }
    EXPECT_GT(views, 10) << "the house did not scroll";
}

/// A child may well scroll the house while a ring fills: the go button it grew must not slip under the top bar.
TEST_P(TopBar, NoGoButtonPassesUnderItWhileItsRingFills) {
    constexpr float kGrown = 1.05f;
    constexpr int kSteps = 24;
    HouseVisit game({.size = GetParam()});
    game.BeginQuietly();
    const Vec2 window(GetParam());
    const Rect home = ScreenRectOf(game, "Hud/Home");
    const Rect coins = ScreenRectOf(game, "CoinCounter");
    for (const std::string& stretch : kStretchesWithRooms) {
        Carry(game, "Tiba", stretch + "/Zone");
        game.Wait(kGrown);
        PanTo(game, stretch + "/Zone/Sign/Go");
        game.Look(stretch + "'s go button out");
        EXPECT_GE(GoButton(game, stretch).min.y, HeadTop(game, "Tiba"))
            << stretch << "'s go button hides the baby's head";
        float leftmost = window.x, rightmost = 0;
        // From the middle once all the way to the left, past the home button, then twice all the way to the right, past
        // the coins.
        for (const float from : {0.98f, 0.02f, 0.02f}) {
            const float to = 1 - from;
            game.GrabAt(OnTheFloor(from));
            for (int step = 1; step <= kSteps; ++step) {
                game.SlideTo(OnTheFloor(from + (to - from) * step / kSteps), 0.03f);
                const Rect go = GoButton(game, stretch);
                leftmost = std::min(leftmost, go.Center().x);
                rightmost = std::max(rightmost, go.Center().x);
                for (const std::string& piece : kTopBar) {
                    EXPECT_FALSE(go.Overlaps(ScreenRectOf(game, piece)))
                        << stretch << "'s go button under " << piece << " with the camera at " << CameraX();
                }
            }
            game.Release();
            game.Look("scrolled");
        }
        EXPECT_LT(leftmost, home.max.x) << stretch << "'s go button never reached the home button";
        EXPECT_GT(rightmost, coins.min.x)
            << stretch << "'s go button never reached the coins, only " << rightmost << " from " << leftmost;
    }
}

INSTANTIATE_TEST_SUITE_P(House, TopBar, testing::Values(IVec2(1024, 768), IVec2(1280, 720), IVec2(2520, 1080)),
                         [](const auto& size) { return std::to_string(size.param.x); });

/// The badge hangs lower than the go button, over the seat: it must not show over the baby's head.
TEST(HouseBadges, MakeWayForTheGoButtonAndComeBackWhenTheBabyLeaves) {
    HouseVisit game;
    game.BeginQuietly();
    const SceneObject& icon = game.Find("Kitchen/Zone/Sign/Icon");
    Carry(game, "Tiba", "Kitchen/Zone");
    game.Wait(0.6f);
    game.Look("the go button out");
    EXPECT_EQ(icon.transform().LocalScale().x, 0);
    Carry(game, "Tiba", "Bedroom/Zone");
    game.Wait(0.6f);
    float least = MinigameIcon::kSwollenScale, most = 0;
    for (int frame = 0; frame < 60; ++frame, game.Wait(1.0f / 60)) {
        least = std::min(least, icon.transform().LocalScale().x);
        most = std::max(most, icon.transform().LocalScale().x);
    }
    EXPECT_GT(least, 1) << "still away";
    EXPECT_NEAR(most, MinigameIcon::kSwollenScale, 0.05f) << "no longer pulsing";
}

}  // namespace
}  // namespace nursery::hub
