/*
 * Plays through the hidden developer page the way a person would: quick taps on the version label,
 * a code typed on the page's keys, then its buttons. SetUp puts HiddenInformation on a label of
 * the bare stage, and OpenPage joins the taps and the code for tests that start on the page.
 * Closing the page leads back to MainMenu, so a test waits for the stage again before it touches
 * the label.
 */
#include "engine/input/event_system.h"
#include "engine/storage/preferences.h"
#include "framework/core/developer/hidden_information.h"
#include "framework/core/developer/hidden_menu_extensions.h"
#include "framework/core/developer/test_helper.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/settings/quv_settings.h"
#include "framework/core/ui/canvas_constructor.h"
#include "tests/framework/core/interface_stage.h"

namespace nursery {

namespace {

class DeveloperMenu : public InterfaceStage {
protected:
    void SetUp() override {
        Start([](SceneObject& hud) { AddLabel(hud, "Version", "1.0").object().Add<HiddenInformation>(); });
    }

    void TapLabel(int times) {
        for (int i = 0; i < times; ++i) game->TapAt(game->PlaceOf("Version"));
        game->Wait(0.2f);
    }

    void EnterCode(std::string_view code) {
        // Keys are found by the text they show, so a character without a key of its own ends in
        // TapText's Stuck.
        for (const char key : code) TapText(std::string{key});
        TapText("Enter");
        game->Wait(0.3f);
    }

    void OpenPage() {
        TapLabel(6);
        EnterCode("8352");
    }

    static std::string ActiveScene() { return SceneManager::Active().name(); }
};

TEST_F(DeveloperMenu, SixQuickTapsAndTheRightCodeOpenIt) {
    TapLabel(5);
    game->Wait(8);
    // The wait has made the first five taps lapse; otherwise this round would already reach six.
    // The single tap that follows is the sixth of the quick ones.
    TapLabel(5);
    ASSERT_EQ(ActiveScene(), "MainMenu");
    TapLabel(1);
    ASSERT_EQ(ActiveScene(), "HiddenMenu");

    EnterCode("8353");
    game->Look("gate");
    EXPECT_FALSE(HiddenInformation::isOpened());
    // The refused code stays in the entry: "<" cuts 8353 to 835, and 2 makes it 8352.
    EnterCode("<2");
    game->Look("page");
    EXPECT_TRUE(HiddenInformation::isOpened());

    Preferences::SetInt("Kept", 1);
    TapText("Clear data");
    EXPECT_FALSE(Preferences::HasKey("Kept"));

    std::string closedIn;
    HiddenMenuExtensions::AddOnClosed("Test.Closed", [&closedIn] { closedIn += ActiveScene(); });
    TapText("Close");
    WaitForStage();
    // The callback appends, so equality also proves that it ran exactly once, and while the hidden
    // page was still the active scene.
    EXPECT_EQ(closedIn, "HiddenMenu");
    EXPECT_TRUE(game->IsTarget("Version"));
}

TEST_F(DeveloperMenu, AnEmptyCodeLetsNobodyInAndCancelGoesBack) {
    // With no code set, an empty entry would match it, yet it must not open the page.
    QuvSettings::settings().hidden_menu_access_code.clear();
    TapLabel(6);
    EnterCode("");
    EXPECT_FALSE(HiddenInformation::isOpened());
    TapText("Cancel");
    WaitForStage();
}

TEST_F(DeveloperMenu, TapsDuringATransitionDoNotCount) {
    auto& label = game->Find("Version").Get<HiddenInformation>();
    TapLabel(5);
    SceneLoaderBase::SwitchToScene("MainMenu");
    // This would be the sixth press. It is made directly because the fader takes ordinary taps
    // during the switch.
    label.OnPress();  // A collider's presses pass through the fader.
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(DeveloperMenu, ALongPageWithAFailingExtensionIsBuiltAndScrolls) {
    const ExpectedLog failure("Hidden menu attach Utility extension failed. Target: Test.Broken");
    HiddenMenuExtensions::AddUtility("Test.Broken", [](RectTransform&) { throw std::runtime_error("broken"); });
    for (int i = 0; i < 8; ++i) {
        HiddenMenuExtensions::AddUtility(
            "Test.More", [](RectTransform& row) { CanvasConstructor::AddButton(row, "More", nullptr); });
    }
    // Priority -1000 puts the block after the other extensions. It places its text 900 below the
    // given top and returns 970, that is 900 plus the 70 of the text, as the top for whatever
    // comes next.
    HiddenMenuExtensions::AddGUIBlock(
        "Test.Block",
        [](RectTransform& content, float top) {
            CanvasConstructor::AddText("The end", content, 70, top + 900).object().SetName("End");
            return top + 970;
        },
        -1000);
    OpenPage();
    game->Look("long page");
    // Places count downwards here: the end starts out below 720, and pulling the scroll bar down
    // must lift it above that.
    EXPECT_GT(game->PlaceOf("End").y, 720);
    game->Drag("Scroll", {1270, 719});
    game->Wait(0.2f);
    EXPECT_LT(game->PlaceOf("End").y, 720);
}

TEST_F(DeveloperMenu, TheOverlayOutlivesThePageAndShowsErrorsAndSetsTheTimeScale) {
    OpenPage();
    TapText("Test Helper");
    TapText("Close");
    WaitForStage();
    const ExpectedLog error("Something broke");
    Log::Warning("Something creaked");
    Log::Error("Something broke");
    game->Wait(1.1f);
    game->Look("overlay");
    // The warning is left out of the count, and out of the copied text below.
    EXPECT_EQ(TestHelper::Instance()->errorsCount(), 1);
    EXPECT_TRUE(TestHelper::Instance()->summary().starts_with("Scene: <b>MainMenu</b>"));

    constexpr Vec2 kSliderAtTwo{285, 380}, kErrors{90, 425}, kCopy{90, 475};
    game->TapAt(kSliderAtTwo);
    EXPECT_EQ(Time::Scale(), 2);
    game->TapAt(kCopy);
    EXPECT_EQ(ScriptedDevice::Current().clipboard, "-- Something broke\n\n");
    for (const bool isLogOpen : {true, false}) {
        game->TapAt(kErrors);
        // While the log is open the game's own event system is off, yet the overlay still gets
        // taps: the second one closes the log and gives the game its input back.
        EXPECT_EQ(EventSystem::IsEnabled(), !isLogOpen);
    }
}

}  // namespace

}  // namespace nursery
