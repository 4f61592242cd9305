/*
 * Drives buttons, toggles, sliders, text fields and debug widgets with simulated fingers and typed
 * keys, then compares what their callbacks reported with the state they hold or draw. Handlers
 * attached through Bind write into the fixture's click counter or into locals of the test, which
 * the expectations read afterwards. Press and Slide leave the finger down until Lift, so checks
 * placed between them see a control that is still held.
 */
#include "engine/core/clock.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/debug_gui.h"
#include "tests/support/ui_stage.h"

namespace nursery {
namespace {

using namespace fingers;

class Controls : public UiStage {
protected:
    // The button reaches 100 units from the middle on each side. Buttons made here add to one
    // shared counter, so a total of zero rules out a click on either of two stacked buttons.
    Button& CountingButton() {
        auto& button = Panel(hud, "Button", {0, 0}, {200, 200}).Add<Button>();
        button.OnClick += Bind(button, [this] { ++clicks; });
        return button;
    }

    int clicks = 0;
};

TEST_F(Controls, AButtonClicksWhenTheFingerStaysOnItOrItMovesAwayByItself) {
    Button& button = CountingButton();
    Slide(At(-90, 0), At(90, 0));
    Lift();
    EXPECT_EQ(clicks, 1);
    Slide(kMiddle, At(300, 0));
    Lift();
    EXPECT_EQ(clicks, 1);
    Press(kMiddle);
    // Here the button leaves a finger that stays still, which counts as a click, unlike the slide
    // to x = 300 above.
    button.transform().Translate({500, 0});
    Lift();
    EXPECT_EQ(clicks, 2);
}

TEST_F(Controls, ALockedButtonStopsTouchesAndAGroupCanLetThemThrough) {
    CountingButton();
    Button& top = CountingButton();
    top.interactable = false;
    Tap(kMiddle);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(top.DrawnScale(), Vec2(1));
    top.object().Add<CanvasGroup>().blocksRaycasts = false;
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AButtonSquashesAtOnceEvenWhenPausedAndNeverTouchesItsTransform) {
    Button& button = CountingButton();
    Time::SetScale(0);
    // Two units inside the edge at 100. Once drawn below 0.97 the button ends short of 97, yet the
    // finger at 98 must still click on lifting.
    Press(At(0, 98));
    EXPECT_LT(button.DrawnScale().y, 0.97f);
    button.transform().SetLocalScale(1.1f);
    RunSeconds(1);
    EXPECT_NEAR(button.DrawnScale().y, 1 - button.squash, 0.001f);
    Lift();
    for (int i = 0; i < 10; ++i) Frame::Step(Time::kLongestFrame);
    EXPECT_EQ(button.DrawnScale(), Vec2(1));
    EXPECT_EQ(button.transform().LocalScale(), Vec2(1.1f));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AGroupKeepsExactlyOneToggleOn) {
    auto& group = hud.Add<ToggleGroup>();
    std::string heard;
    const auto make = [&](const std::string& name, float x) -> Toggle& {
        auto& toggle = Panel(hud, name, {x, 0}, {100, 100}).Add<Toggle>();
        toggle.onMark = toggle.object().AddChild("Tick");
        toggle.SetGroup(group);
        // The name is captured by value because the handler outlives this call's parameter.
        toggle.OnValueChanged += Bind(toggle, [&heard, name](bool isOn) { heard += name + (isOn ? "+" : "-"); });
        return toggle;
    };
    // Set silently, or "a+" would be heard first. Tapping b then gives "a-" before "b+", and the
    // second tap on b adds nothing.
    make("a", -200).SetOnWithoutNotify(true);
    make("b", 200);
    Tap(At(200, 0));
    Tap(At(200, 0));
    EXPECT_EQ(heard, "a-b+");
    EXPECT_FALSE(hud["a/Tick"].IsActiveSelf());

    group.allowSwitchOff = true;
    Tap(At(200, 0));
    EXPECT_FALSE(group.ActiveToggle());
}

TEST_F(Controls, ASliderClampsWhileInactiveAndIsDraggedOnlyIfAllowed) {
    auto& slider = AddRect(hud, "Slider", {400, 60}).object().Add<Slider>();
    slider.fill = Panel(slider.object(), "Fill", {0, 0}, {400, 40}).Get<Image>();
    slider.handle = slider.object().AddChild("Handle");
    slider.object().SetActive(false);
    slider.SetValue(1.4f);
    EXPECT_EQ(slider.Value(), 1);

    slider.object().SetActive(true);
    Tap(kMiddle);
    EXPECT_EQ(slider.Value(), 1);

    slider.interactable = true;
    // The track runs from -200 to 200, so x = -100 gives (-100 + 200) / 400 = 0.25. The finger's
    // height of 300 is ignored.
    Slide(kMiddle, At(-100, 300));
    EXPECT_FLOAT_EQ(slider.fill->fillAmount, 0.25f);
    EXPECT_TRUE(IsNear(slider.handle->transform().Position(), At(-100, 0)));
}

TEST_F(Controls, AFieldTakesKeysOnlyWhileItHasTheKeyboard) {
    auto& field = Panel(hud, "Field", {0, 0}, {300, 60}).Add<InputField>();
    field.textComponent = field.object().AddChild("Text").Add<Text>();
    std::string ended;
    field.OnEndEdit += Bind(field, [&](const std::string& value) { ended = value; });
    Input::PostText("lost");
    RunFrames();
    Tap(kMiddle);
    Input::PostText("кот");
    // Backspace has to remove a whole two-byte letter: "кот" becomes "ко", then "кош".
    Input::PostKey(Key::Backspace, true);
    Input::PostText("ш");
    RunFrames(2);
    Tap(At(500, 0));
    EXPECT_EQ(ended, "кош");

    field.contentType = InputField::ContentType::Pin;
    field.SetValue("1a2");
    EXPECT_EQ(field.Value(), "12");
    EXPECT_EQ(field.textComponent->text, "**");
}

TEST_F(Controls, DebugWidgetsAnswerTheMouse) {
    struct Page final : Component {
        int clicks = 0;
        float value = 0;
        void Update() override {
            clicks += DebugGui::Button({0, 0, 100, 50}, "Hide");
            value = DebugGui::Slider({200, 0, 300, 50}, value, 0, 6);
        }
    };
    auto& page = scene.Create("Page").Add<Page>();
    // Debug rectangles count y down from the top and fingers count it up. On a screen 1000 high,
    // 980 lands 20 below the top, on the button, while 20 misses it.
    Tap({50, 980});
    Tap({50, 20});
    // The drag goes on below the slider, and x = 350 gives (350 - 200) / 300 * 6 = 3.
    Slide({210, 980}, {350, 700});
    Lift();
    EXPECT_EQ(page.clicks, 1);
    EXPECT_FLOAT_EQ(page.value, 3);
}

}  // namespace
}  // namespace nursery
