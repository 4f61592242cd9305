#include "engine/animation/skeleton.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "tests/playthroughs/older_bathroom/older_bath.h"

namespace nursery::bathroom {
namespace {

/// The box round what is drawn on that bone and those below it, in screen points.
Rect ScreenBoxOf(const SceneObject& bone) {
    std::optional<Rect> box;
    for (const Ref<Renderer>& renderer : bone.AllInChildren<Renderer>(Search::ActiveOnly)) {
        if (!renderer->DrawsItself()) continue;
        const Rect world = renderer->Bounds();
        const Vec2 a = Camera::Main()->WorldToScreen(world.min);
        const Vec2 b = Camera::Main()->WorldToScreen(world.max);
        const Rect screen{glm::min(a, b), glm::max(a, b)};
        box = box ? box->Union(screen) : screen;
    }
    if (!box) throw std::runtime_error(bone.name() + " draws nothing");
    return *box;
}

class OlderBathScreens : public testing::TestWithParam<IVec2> {};

/// In free play the top panel is out all the time, over the tallest of the babies in the tub.
TEST_P(OlderBathScreens, TheTopPanelLeavesTheEarsInSight) {
    OlderBath bath({.size = GetParam()});
    EnterFreePlay(bath, "Unicorn", Scenes::BathsRoom);
    bath.WaitForTarget("HomeRooms/1");
    bath.Look("free play");
    const Rect panel = bath.Find("HomeRooms").Get<RectTransform>().ScreenRect();
    const Skeleton& baby = *OlderBath::View().SelectedBaby().animMollo;
    for (const char* ear : {"EarL", "EarR"}) EXPECT_FALSE(panel.Overlaps(ScreenBoxOf(baby.Bone(ear)))) << ear;
}

/// What sticks out highest, the unicorn's horn, keeps below the top panel while the baby plays and washes.
TEST_P(OlderBathScreens, TheWholeBabyStaysBelowTheTopPanel) {
    OlderBath bath({.size = GetParam(), .framesPerSecond = 30});
    EnterFreePlay(bath, "Unicorn", Scenes::BathsRoom);
    bath.WaitForTarget("HomeRooms/1");
    const Rect panel = bath.Find("HomeRooms").Get<RectTransform>().ScreenRect();
    const Skeleton& baby = *OlderBath::View().SelectedBaby().animMollo;
    float highest = 0;
    const auto watch = [&](float seconds) {
        for (float waited = 0; waited < seconds; waited += 0.1f) {
            highest = std::max(highest, ScreenBoxOf(baby.Bone("Head")).max.y);
            bath.Wait(0.1f);
        }
    };
    watch(3);
    bath.Tap("LeftPanel/4");
    watch(6);
    bath.Look("showered");
    EXPECT_LT(highest, panel.min.y) << "the top of the head is under the panel";
}

INSTANTIATE_TEST_SUITE_P(OlderBathroom, OlderBathScreens,
                         testing::Values(IVec2{1024, 768}, IVec2{1280, 720}, IVec2{1680, 720}));

}  // namespace
}  // namespace nursery::bathroom
