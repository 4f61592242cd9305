/*
 * Sets the load progress by hand to check the widgets on the fader, then taps through a simulated
 * transition to see when the screen lets touches pass.
 */
#include "engine/platform/screen.h"
#include "engine/ui/ui.h"
#include "framework/core/ui/canvas_constructor.h"
#include "tests/framework/core/scenes/transition_stage.h"
#include "tests/support/fingers.h"

namespace nursery {
namespace {

using LoadingScreen = TransitionStage;

TEST_F(LoadingScreen, ItsWidgetsFollowTheProgressAndStartAfreshEachTime) {
    ServiceFade::FadeScreen(1, 0);
    ServiceFade::ShowLoadingUI();
    SceneLoaderBase::ChangeLoadProgress(0.45f);
    const Rect groove = Fader()["Track/Groove"].Get<RectTransform>().ScreenRect();
    const auto& bar = Fader()["Track/Groove/Bar"].Get<RectTransform>();
    EXPECT_NEAR(bar.ScreenRect().min.x, groove.min.x, 0.5f);
    // The bar keeps its left edge on the groove's and takes the progress as a share of its width:
    // a groove 400 wide gives a bar of 180 at 0.45.
    EXPECT_NEAR(bar.ScreenRect().Size().x, groove.Size().x * 0.45f, 0.5f);
    EXPECT_EQ(Fader()["Indicator"].Get<Image>().fillAmount, 0.45f);
    EXPECT_THAT(Ui::VisibleTexts(), testing::ElementsAre("45.0%"));

    ServiceFade::HideLoadingUI();
    ServiceFade::ShowLoadingUI();
    // Hiding and showing again drops the old 0.45: the bar has no width and the percentage is
    // empty, not "0.0%", until progress is reported.
    EXPECT_NEAR(bar.Size().x, 0, 0.5f);
    EXPECT_EQ(Fader()["Percent"].Get<Text>().text, "");
}

TEST_F(LoadingScreen, ItSwallowsTouchesUntilItHasGone) {
    CanvasConstructor::AddButton(CanvasConstructor::CreateSimpleCanvas(), "Go", Noting("click"));
    SceneLoaderBase::SimulateTransition(Action(), nullptr);
    RunFrames(2);
    // Two frames into the transition the button is still behind the fader, so this tap must be
    // lost. The second tap comes after the screen has cleared and accounts for the single "click".
    fingers::Tap(Screen::Size() / 2.0f);
    RunSeconds(1.1f);
    fingers::Tap(Screen::Size() / 2.0f);
    EXPECT_THAT(diary, testing::ElementsAre("dark", "click"));
}

}  // namespace
}  // namespace nursery
