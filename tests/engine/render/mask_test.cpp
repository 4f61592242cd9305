/*
 * Tests what masks let through, at three levels. Sprites and groups show inside or outside a
 * `SpriteMask`; a `Painter` pushes and pops nested masks itself; an `EraseMask` rubs away or
 * reveals places of a single sprite. The tests draw frames and read pixels, and several also check
 * that something drawn beside or after the mask is not clipped by it.
 */
#include <numbers>

#include "engine/render/erase_mask.h"
#include "engine/render/graphics.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "tests/engine/render/stage.h"
#include "tests/support/expected_log.h"

namespace nursery {
namespace {

using Masks = Stage;

// What is filled between `BeginMask` and `EndMask` becomes the mask's shape. The mask then holds
// until the caller's matching `PopMask`.
void PushMask(Painter& painter, Rect shape, Painter::Keep keep) {
    painter.BeginMask();
    painter.FillRect(shape, kWhite);
    painter.EndMask(keep);
}

TEST_F(Masks, ASpriteShowsInsideOrOutsideTheOpaquePartOfAMask) {
    Pixels leftHalf(8, 8);
    // Fills columns 0 to 3 of all eight rows and leaves the rest transparent. At 2 pixels a unit
    // the mask is opaque from x = -2 to 0, and its blue is never expected on screen.
    for (int i = 0; i < 32; ++i) leftHalf.At(i % 4, i / 4) = kBlue;
    auto& mask = root.AddChild("Mask").Add<SpriteMask>();
    mask.sprite = Sprite::FromTexture(std::make_shared<Texture>(leftHalf), 2);
    auto& group = root.AddChild("Baby").Add<SortingGroup>();
    auto& red = Put(group.object(), Square(kRed, 8));
    Put(root, Square(kGreen, 1), 5, {-1, 1});

    red.maskInteraction = MaskInteraction::VisibleInsideMask;
    EXPECT_EQ(ColorAt({-1, -1}), kRed);
    EXPECT_EQ(ColorAt({1, -1}), kNothing);

    red.maskInteraction = MaskInteraction::None;
    group.maskInteraction = MaskInteraction::VisibleOutsideMask;
    EXPECT_EQ(ColorAt({-1, -1}), kNothing);
    EXPECT_EQ(ColorAt({1, -1}), kRed);
    EXPECT_EQ(ColorAt({-1, 1}), kGreen);

    // The group is not under the camera's object, so this mask no longer concerns it. With no mask
    // left, outside is everywhere and inside is nowhere.
    mask.scope = camera.object();
    EXPECT_EQ(ColorAt({-1, -1}), kRed);
    group.maskInteraction = MaskInteraction::VisibleInsideMask;
    EXPECT_EQ(ColorAt({-1, -1}), kNothing);
}

TEST_F(Masks, NestAndInvertAndLeaveNothingBehind) {
    root.AddChild("Sketch").Add<Sketch>([](Painter& painter) {
        PushMask(painter, {{0, 0}, {100, 180}}, Painter::Keep::Inside);
        // Nested masks narrow each other: red is left at 0 to 20 and 40 to 100. After the pop, the
        // green one keeps 80 to 100, where it meets the outer mask, so 150 stays empty though the
        // inner mask alone would allow it.
        PushMask(painter, {{20, 0}, {40, 180}}, Painter::Keep::Outside);
        painter.FillRect(painter.View(), {1, 0, 0, 1});
        painter.PopMask();
        PushMask(painter, {{80, 0}, {200, 180}}, Painter::Keep::Inside);
        painter.FillRect(painter.View(), {0, 1, 0, 1});
        painter.PopMask();
        painter.PopMask();
        painter.FillRect({{300, 0}, {320, 180}}, {0, 0, 1, 1});
    });
    const Pixels frame = Shoot();
    const std::pair<int, Color32> expected[]{{10, kRed},   {30, kNothing},  {60, kRed},
                                             {90, kGreen}, {150, kNothing}, {310, kBlue}};
    for (const auto& [x, color] : expected) EXPECT_EQ(frame.At(x, 90), color) << x;
}

// An upright plain rectangle clips by GL's scissor, which draws no shape: it must clip just as the shape would, at
// any fraction of a pixel. Drawn twice, the same shape goes to the stencil buffer.
TEST_F(Masks, AnUprightRectangleClipsWithoutItsShapeJustAsItsShapeWould) {
    Rect shape;
    int timesDrawn = 1;
    // The sketch captures by reference, so the loop below changes what it draws by setting `shape`
    // and `timesDrawn` before a shot.
    root.AddChild("Sketch").Add<Sketch>([&](Painter& painter) {
        painter.BeginMask();
        for (int i = 0; i < timesDrawn; ++i) painter.FillRect(shape, kWhite);
        painter.EndMask(Painter::Keep::Inside);
        painter.FillRect(painter.View(), {1, 0, 0, 1});
        painter.PopMask();
        painter.FillRect({{300, 0}, {320, 20}}, {0, 0, 1, 1});
    });
    constexpr int kSteps = 40;
    int scissoredSteps = 0;
    for (int step = 0; step < kSteps; ++step) {
        const float fraction = step / float(kSteps);
        shape = {{10 + fraction, 20 + 2 * fraction}, {200 + 3 * fraction, 100.25f + fraction}};
        timesDrawn = 1;
        const Pixels scissored = Shoot();
        // Read before the next shot, whose own count is compared with it below.
        const double scissoredPixels = Graphics::PixelsDrawn();
        timesDrawn = 2;
        const Pixels stencilled = Shoot();
        // Compared as a bool, since `EXPECT_EQ` would print both pictures in full on failure.
        EXPECT_TRUE(scissored.data == stencilled.data) << "at " << fraction;
        EXPECT_EQ(scissored.At(310, 170), kBlue) << "the scissor outlives its mask";
        // The stencil draws the shape twice, the scissor not at all; where an edge lies too near the pixels' centres,
        // the lone shape goes to the stencil too.
        const double area = shape.Size().x * shape.Size().y;
        // Adds one when the lone shape was scissored: the second frame then draws two more areas.
        // Had the lone shape gone to the stencil, the difference would be one area, so 1.5 tells
        // the two apart.
        scissoredSteps += Graphics::PixelsDrawn() - scissoredPixels > 1.5 * area;
    }
    EXPECT_GT(scissoredSteps, kSteps * 3 / 4);
}

TEST_F(Masks, ARendererThatThrowsInsideAMaskSpoilsNothingElse) {
    const ExpectedLog log("spilt");
    root.AddChild("Broken").Add<Sketch>([](Painter& painter) {
        // The throw leaves this mask begun but neither ended nor popped, and the next renderer
        // must still fill the view.
        painter.BeginMask();
        throw std::runtime_error("spilt");
    });
    root.AddChild("Sound").Add<Sketch>([](Painter& painter) { painter.FillRect(painter.View(), {0, 1, 0, 1}); });
    EXPECT_EQ(ColorAt({0, 0}), kGreen);
}

TEST_F(Masks, RubbingErasesOrRevealsThatPlaceOfTheSprite) {
    auto& dirt = Put(root, Square(kRed, 4), 0, {3, 1});
    dirt.eraseMask = std::make_shared<EraseMask>(64, 64);
    Put(root, Square(kGreen, 1), 1, {-3, 0});
    EXPECT_EQ(ColorAt({2, 0}), kRed);
    // The dirt covers 1 to 5 across and -1 to 3 up, so 64 mask pixels make 16 a unit. Pixel (16,
    // 16), counted from the bottom left, is the world's (2, 0), and the stamp reaches 0.75 round
    // it. (2, 2) and (4, 0) are 2 units away and stay.
    dirt.eraseMask->Stamp({16, 16}, {24, 24});
    EXPECT_EQ(ColorAt({2, 0}), kNothing);
    EXPECT_EQ(ColorAt({2, 2}), kRed);
    EXPECT_EQ(ColorAt({4, 0}), kRed);

    dirt.eraseMask->mode = EraseMask::Mode::Reveal;
    EXPECT_EQ(ColorAt({2, 0}), kRed);
    EXPECT_EQ(ColorAt({2, 2}), kNothing);
    dirt.eraseMask->alpha = 0;
    EXPECT_EQ(ColorAt({2, 0}), kNothing);
    EXPECT_EQ(ColorAt({-3, 0}), kGreen);
}

TEST(EraseMask, CountsEachTouchedPixelOnce) {
    EraseMask mask(100, 100);
    // A stamp wholly off the mask and one of zero and NaN size must count for nothing.
    mask.Stamp({500, -500}, {40, 40});
    mask.Stamp({50, 50}, {0, NAN});
    EXPECT_EQ(mask.Coverage(), 0);
    for (int i = 0; i < 3; ++i) mask.Stamp({50, 50}, {40, 40});
    // A circle 40 across covers 400 pi of 10,000 pixels, that is 0.04 pi, however often it is
    // stamped. The one at the corner below adds the quarter that lies on the mask, 0.01 pi.
    EXPECT_NEAR(mask.Coverage(), 0.04 * std::numbers::pi, 0.005);
    mask.Stamp({0, 0}, {40, 40});
    EXPECT_NEAR(mask.Coverage(), 0.05 * std::numbers::pi, 0.005);
    mask.Cover(0.1f);
    EXPECT_EQ(mask.Coverage(), 1);
    mask.Clear();
    EXPECT_EQ(mask.Coverage(), 0);
}

}  // namespace
}  // namespace nursery
