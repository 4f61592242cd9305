/*
 * Drives small interface widgets inside a running game and checks what a player would notice:
 * which taps arrive, how far a picture's scale moves, what a label reads. A test builds its
 * objects on the stage's hud, then moves time on by steps or waits before it looks. Callbacks
 * append letters to a local string, so one comparison covers both the count and the order of
 * events.
 */
#include "engine/render/quality_settings.h"
#include "engine/storage/preferences.h"
#include "framework/core/buttons/link_buttons.h"
#include "framework/core/buttons/quality_settings_menu.h"
#include "framework/core/settings/quv_settings.h"
#include "framework/core/tutorial/tutorial_focus.h"
#include "framework/core/widgets/countdown_text.h"
#include "framework/core/widgets/pulsing.h"
#include "framework/core/widgets/throbbing_button.h"
#include "tests/framework/core/interface_stage.h"

namespace nursery {

namespace {

class Widgets : public InterfaceStage {
protected:
    /// How far the object's scale ranges in that time.
    float Swing(std::string_view path, float seconds) {
        // One sample is taken after each frame. The span has to cover at least one frame, because
        // minmax_element on an empty vector returns end iterators, which must not be dereferenced.
        std::vector<float> scales;
        for (int i = 0; i < game->FramesIn(seconds); ++i) {
            game->Step();
            scales.push_back(game->Find(path).transform().LocalScale().x);
        }
        const auto [least, most] = std::minmax_element(scales.begin(), scales.end());
        return *most - *least;
    }
};

TEST_F(Widgets, TheSpotlightLetsTouchesOnlyThroughItsHoleAndNoneWhileItGlides) {
    Ref<TutorialFocus> spotlight;
    std::string taps;
    Start([&](SceneObject& hud) {
        AddPicture(hud, "Lit", {780, 400}, "Play").Add<Button>().OnClick += Unowned([&taps] { taps += 'L'; });
        AddPicture(hud, "Dark", {-780, -400}, "Home").Add<Button>().OnClick += Unowned([&taps] { taps += 'D'; });
        spotlight = AddSpotlight(hud);
    });
    // Taps go to screen positions, so whatever lies on top there receives them. The exchange
    // empties the record, so each call reports just the taps since the last one.
    const auto tapBoth = [&] {
        for (const char* name : {"Lit", "Dark"}) game->TapAt(game->PlaceOf(name));
        return std::exchange(taps, "");
    };
    EXPECT_EQ(tapBoth(), "LD");

    spotlight->Focus(AddRoundFocusPoint(game->Find("Lit"), 240));
    // This tap falls while the spotlight is still gliding. Had it gone through, its letter would
    // still be in the record and the next check would read "LL" instead of "L".
    game->TapAt(game->PlaceOf("Lit"));
    game->Wait(0.4f);
    game->Look("spotlight");
    EXPECT_EQ(tapBoth(), "L");

    spotlight->Hide();
    game->Wait(0.4f);
    game->Look("spotlight at rest");
    EXPECT_EQ(tapBoth(), "LD");

    spotlight->Focus(AddRoundFocusPoint(game->Find("Dark"), 240));
    game->Wait(0.4f);
    EXPECT_EQ(tapBoth(), "D");
}

TEST_F(Widgets, TheLastClickedButtonThrobsUntilItIsClickedAgain) {
    Start([](SceneObject& hud) {
        // A is named as the first active toggle, so it throbs before anything has been clicked.
        hud.Add<ToggleAnimation>()._firstActiveToggle = AddPicture(hud, "A", {-200, 0}).Add<ThrobbingButton_v1>();
        AddPicture(hud, "B", {200, 0}).Add<ThrobbingButton_v1>();
    });
    EXPECT_GT(Swing("A", 1), 0.04f);
    // The first click on B moves the throbbing from A to B, the second stops it on B. A stays
    // still through both passes.
    for (const bool throbs : {true, false}) {
        game->TapAt(game->PlaceOf("B"));
        game->Wait(1);
        EXPECT_EQ(Swing("A", 1), 0);
        EXPECT_EQ(Swing("B", 1) > 0.04f, throbs);
    }
}

TEST_F(Widgets, APulseKeepsGameTimeAndAPunchDoesNot) {
    Start();
    std::string events;
    auto& pulse = AddPicture(game->Find("Hud"), "Pulse", {0, 0}).Add<Pulsing>();
    pulse.OnStartPulsation += Unowned([&events] { events += 'S'; });
    pulse.OnStepCompletePulsation += Unowned([&events] { events += '.'; });
    AddPicture(game->Find("Hud"), "Punch", {0, 0}).Add<ThrobbingButton>();

    // In 4.6 seconds two pulsations start, with four completed steps each, and the scale ranges
    // over about a tenth.
    EXPECT_NEAR(Swing("Pulse", 4.6f), 0.1f, 0.005f);
    EXPECT_EQ(events, "S....S....");
    // With game time stopped the pulse stands still, while the punch goes on moving.
    Time::SetScale(0);
    EXPECT_EQ(Swing("Pulse", 3), 0);
    EXPECT_GT(Swing("Punch", 3), 0.2f);
}

TEST_F(Widgets, ACountdownDropsWholeDaysAndCountsUpAfterZero) {
    Start();
    // 90 minutes less a moment reads 01:29:59. 1500 minutes are 25 hours, and dropping the whole
    // day leaves one hour, hence 00:59:59. 0.05 minutes are 3 seconds, so after 5.5 seconds the
    // label stands 2.5 past zero and reads 00:00:02.
    const std::tuple<float, float, const char*> cases[] = {
        {90, 0.1f, "01:29:59"}, {1500, 0.1f, "00:59:59"}, {0.05f, 5.5f, "00:00:02"}};
    for (const auto& [minutes, seconds, expected] : cases) {
        Text& label = AddLabel(game->Find("Hud"), "Countdown");
        Wire([&label, span = minutes] { label.object().Add<CountdownText>().timeSpanMinutes = span; });
        game->Wait(seconds);
        EXPECT_EQ(label.text, expected);
    }
}

TEST_F(Widgets, ALinkWithoutAnAddressHidesAndALockedOneIsDeaf) {
    Start([](SceneObject& hud) {
        QuvSettings::settings().android_policy_url = "https://example.org/policy";
        AddPicture(hud, "Terms", {-200, 0}).Add<OpenPolicyURL>().openTermsOfUse = true;
        AddPicture(hud, "Policy", {200, 0}).Add<OpenPolicyURL>().object().Add<Button>();
    });
    EXPECT_FALSE(game->IsActive("Terms"));
    game->Tap("Policy");
    game->Find("Policy").Get<Button>().interactable = false;
    // The button is no longer interactable, so this second tap must add nothing: the list of
    // opened addresses still holds one entry.
    game->TapAt(game->PlaceOf("Policy"));
    EXPECT_EQ(ScriptedDevice::Current().openedUrls, std::vector<std::string>{"https://example.org/policy"});
}

TEST_F(Widgets, AStoredQualityOutOfRangeIsClampedAndAChoiceAppliesOnLeaving) {
    Start([](SceneObject& hud) {
        QualitySettings::names = {"Low", "Middle", "High"};
        // Three names allow levels 0 to 2, so the stored 40 becomes 2. "More" cannot go past that
        // and "Less" leads to 1, which is "Middle" with the bar at 1 / 2 = 0.5.
        Preferences::SetInt("QualitySettingsLevel", 40);
        auto& menu = AddRect(hud, "Menu").object().Add<QualitySettingsMenu>();
        menu.levelName = AddLabel(menu.object(), "Name");
        menu.fillProgress = AddRect(menu.object(), "Fill");
        menu.increaseLevel = AddPicture(menu.object(), "More", {200, 0}).Add<PointerClickHandler>();
        menu.decreaseLevel = AddPicture(menu.object(), "Less", {-200, 0}).Add<PointerClickHandler>();
    });
    game->Tap("More");
    game->Tap("Less");
    EXPECT_TRUE(game->ShowsText("Middle"));
    EXPECT_EQ(game->Find("Fill").Get<RectTransform>().AnchorMax().x, 0.5f);
    // The choice is still pending here: the menu shows level 1 while level 2 is in force until the
    // menu is deactivated.
    EXPECT_EQ(QualitySettings::level, 2);
    game->Find("Menu").SetActive(false);
    EXPECT_EQ(QualitySettings::level, 1);
}

}  // namespace

}  // namespace nursery
