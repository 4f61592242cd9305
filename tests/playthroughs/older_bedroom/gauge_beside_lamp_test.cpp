// The older room's gauge stands on the HUD beside the left panel, the floor lamp in the room: the lamp must stand far
// enough in for the gauge to miss its shade on every shape of screen.
#include <optional>

#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/playthroughs/older_bedroom/older_bedtime.h"
#include "tests/support/screen_shapes.h"

namespace nursery::bedroom {
namespace {

class OlderBedroomShapes : public testing::TestWithParam<IVec2> {};

TEST_P(OlderBedroomShapes, TheGaugeKeepsClearOfTheLampShade) {
    BedroomView::IsDayRandom = false;
    OlderBedtime bed({.size = GetParam()});
    EnterFreePlay(bed, "Giraffe", Scenes::Bedroom);
    bed.Wait(1);
    bed.Look("the gauge and the lamp");
    std::optional<Rect> shade;
    for (const Ref<Renderer>& part : bed.Find("Lamp/Shade").AllInChildren<Renderer>()) {
        const Rect drawn = Game::OnScreen(part->Bounds());
        shade = shade ? shade->Union(drawn) : drawn;
    }
    ASSERT_TRUE(shade) << "the shade draws nothing";
    const auto pictures = bed.Find("Indicator").AllInChildren<Image>();
    ASSERT_FALSE(pictures.empty());
    for (const Ref<Image>& picture : pictures) {
        const Rect drawn = picture->rect().ScreenRect();
        EXPECT_LT(drawn.max.x, shade->min.x) << picture->object().name() << " reaches over the shade";
    }
}

INSTANTIATE_TEST_SUITE_P(OlderBedroom, OlderBedroomShapes,
                         testing::Values(IVec2{1024, 768}, IVec2{1280, 720}, IVec2{1920, 1080}, IVec2{2520, 1080}),
                         ScreenName);

}  // namespace
}  // namespace nursery::bedroom
