#include "engine/animation/skeleton.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "tests/harness/older_rooms.h"

namespace nursery::kitchen {
namespace {

/// The box round what the rig draws now, in screen points.
Rect ScreenBoxOf(const Skeleton& rig) {
    const Rect world = rig.Bounds();
    const Vec2 a = Camera::Main()->WorldToScreen(world.min);
    const Vec2 b = Camera::Main()->WorldToScreen(world.max);
    return {glm::min(a, b), glm::max(a, b)};
}

class OlderKitchenScreens : public testing::TestWithParam<IVec2> {};

/// The satiety gauge keeps to its edge, beside what is cooked on the table, however wide the screen.
TEST_P(OlderKitchenScreens, TheGaugeStandsClearOfTheCooking) {
    Game game(Older({.size = GetParam()}));
    EnterFreePlay(game, "Panda", Scenes::Kitchen);
    game.WaitForTarget("LeftPanel/Blender");
    for (const auto& [cooking, type] : {std::pair{"Blender", "3"}, {"Bottle", "1"}, {"Porridge", "2"}}) {
        game.Tap(std::string("LeftPanel/") + cooking);
        game.Tap(std::string("Constructor/Viewport/") + type + "/1");
        game.WaitForTarget(std::string("Worktop/") + type + "/" + type);
        game.Look(cooking);
        const Rect gauge = game.Find("Satiety").Get<RectTransform>().ScreenRect();
        EXPECT_FALSE(gauge.Overlaps(ScreenBoxOf(game.Find(std::string("Worktop/") + type).Get<Skeleton>()))) << cooking;
        game.Tap("Constructor/Cancel");
        game.WaitForTarget(std::string("LeftPanel/") + cooking);
    }
}

INSTANTIATE_TEST_SUITE_P(OlderKitchen, OlderKitchenScreens,
                         testing::Values(IVec2{1024, 768}, IVec2{1280, 720}, IVec2{1680, 720}));

}  // namespace
}  // namespace nursery::kitchen
