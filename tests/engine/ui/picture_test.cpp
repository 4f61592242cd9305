/*
 * Renders small scenes offscreen and checks fills, masks, group alpha, button squash and text by
 * the red channel of chosen pixels. Shoot stores a frame that RedAt then samples, so it has to run
 * after the last change to the scene and before the first reading. Quarters takes its own shot and
 * turns four samples into a short pattern of lit and dark.
 */
#include "engine/input/event_system.h"
#include "engine/platform/offscreen.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "tests/support/ui_stage.h"

namespace nursery {
namespace {

constexpr Color kRed{1, 0, 0, 1};

/// Everything here is drawn on black, and judged by how red it is.
class Pictures : public UiStage {
protected:
    Pictures() { camera.backgroundColor = {0, 0, 0, 1}; }

    void Shoot() {
        UseOffscreenSurface();
        Frame::Draw();
        _frame = Graphics::ReadFrame();
    }

    // Takes an offset from the screen's middle with y going up, and converts it to a window pixel
    // before reading the stored frame.
    int RedAt(float x, float y) const {
        const IVec2 pixel(Screen::ToWindow(At(x, y)));
        return _frame.At(pixel.x, pixel.y).r;
    }

    /// A character for each quarter of a square about the middle: top left, top right, bottom left, bottom right.
    std::string Quarters() {
        Shoot();
        std::string lit;
        for (const Vec2& at : {Vec2(-60, 80), Vec2(60, 80), Vec2(-60, -80), Vec2(60, -80)}) {
            lit += RedAt(at.x, at.y) > 128 ? '#' : '.';
        }
        return lit;
    }

private:
    Pixels _frame;
};

TEST_F(Pictures, EachFillUncoversItsOwnSide) {
    auto& image = AddRect(hud, "Bar", {200, 200}).object().Add<Image>();
    // An image without a sprite draws nothing, even at full fill.
    EXPECT_EQ(Quarters(), "....");
    image.sprite = Sprite::FromTexture(std::make_shared<Texture>(Pixels(4, 4, {255, 0, 0, 255})));
    // Radial fills start at the top. Clockwise 0.3 sweeps 108 degrees, passing the top right
    // sample at about 37 but not the bottom right one at about 143. An amount of 1.5 acts as a
    // full fill.
    const std::tuple<FillMethod, float, std::string> cases[] = {
        {FillMethod::LeftToRight, 0.5f, "#.#."},      {FillMethod::RightToLeft, 0.5f, ".#.#"},
        {FillMethod::BottomToTop, 0.5f, "..##"},      {FillMethod::TopToBottom, 0.5f, "##.."},
        {FillMethod::Clockwise, 0.3f, ".#.."},        {FillMethod::Clockwise, 1.5f, "####"},
        {FillMethod::CounterClockwise, 0.7f, "#.##"}, {FillMethod::LeftToRight, 0, "...."},
    };
    for (const auto& [method, amount, lit] : cases) {
        image.fillMethod = method;
        image.fillAmount = amount;
        EXPECT_EQ(Quarters(), lit) << static_cast<int>(method) << " at " << amount;
    }
}

TEST_F(Pictures, AMaskCutsWhatIsSeenAndWhatIsTouchedAlike) {
    // The hole covers x from -85 to -35 and y from 55 to 105, so it holds only the top left
    // sample, while the veil covers all four.
    auto& mask = Panel(hud, "Hole", {-60, 80}, {50, 50}).Add<Mask>();
    mask.showMaskGraphic = false;
    // With the mask's own image neither drawn nor touchable, both checks depend on the veil alone.
    mask.Get<Image>().raycastTarget = false;
    Panel(mask.object(), "Veil", {0, 0}, {900, 900}, kRed);
    for (const bool isInverted : {false, true}) {
        mask.isInverted = isInverted;
        EXPECT_EQ(Quarters(), isInverted ? ".###" : "#...");
        EXPECT_EQ(EventSystem::IsOverUi(At(-60, 80)), !isInverted);
        EXPECT_EQ(EventSystem::IsOverUi(At(60, 80)), isInverted);
    }
}

TEST_F(Pictures, GroupsMultiplyTheirAlphaAlsoIntoANestedCanvas) {
    hud.Add<CanvasGroup>().alpha = 0.5f;
    SceneObject& panel = Panel(hud, "Panel", {0, 0}, {100, 100}, kRed);
    panel.Add<Canvas>();
    panel.Add<CanvasGroup>().alpha = 0.5f;
    Shoot();
    // 255 * 0.5 * 0.5 is about 64. A nested canvas that ignored the group above it would give
    // about 128.
    EXPECT_NEAR(RedAt(0, 0), 64, 2);
}

TEST_F(Pictures, APressedButtonIsDrawnSmallerWithAllThatIsOnIt) {
    SceneObject& button = AddRect(hud, "Button", {200, 200}).object().Add<Button>().object();
    Panel(button, "Icon", {0, 0}, {200, 200}, kRed);
    fingers::Press(kMiddle);
    RunSeconds(0.3f);
    Shoot();
    // The icon reaches 100 at rest, so dark at 95 and lit at 80 puts the pressed scale between 0.8
    // and 0.95.
    EXPECT_EQ(RedAt(0, 95), 0);
    EXPECT_EQ(RedAt(0, 80), 255);
}

TEST_F(Pictures, TextIsAlignedAndColouredByItsTags) {
    auto& text = AddRect(hud, "Text", {400, 400}).object().Add<Text>("<color=red>HH</color>");
    // The base colour has no red, so red pixels can come only from the tag.
    text.color = {0, 0, 1, 1};
    text.style.alignment = TextAnchor::LowerRight;
    Shoot();
    // Starts inside out, so that the first red pixel becomes the whole box.
    Rect inked{Vec2(999), Vec2(-999)};
    for (int x = -250; x < 250; ++x) {
        for (int y = -250; y < 250; ++y) {
            const Vec2 at(x, y);
            if (RedAt(at.x, at.y) > 128) inked = inked.Union({at, at});
        }
    }
    EXPECT_TRUE(IsNear({inked.max.x, inked.min.y}, {200, -200}, 15));
}

}  // namespace
}  // namespace nursery
