/*
 * Tests the left, right and top panels of the older rooms in a furnished kitchen. Lists are opened
 * and closed by raising the right panel's event, and what the panels announce is gathered in a
 * single list of strings, so a test can compare the order of messages as well as their number. The
 * top panel is judged by the campaign step and the scene it leads to.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "framework/services/scenes/scene_loader.h"
#include "game/state/campaign/game_manager.h"
#include "game/state/panels/older/older_panel_wiring.h"
#include "game/state/panels/panel_wiring.h"
#include "game/state/products/goods_button.h"
#include "tests/game/panels/panel_stage.h"
#include "tests/support/expected_log.h"

namespace nursery {
namespace {

using testing::ElementsAre;

/// Writes down all that the panels tell a room.
struct View final : Component, IRightPanelView {
    void ScailingCloseButton(bool isPulsing) override { heard.emplace_back(isPulsing ? "pulse" : "still"); }
    void CookieChosen(SceneObject& button) override { heard.push_back("cookie " + button.name()); }

    void Wake() override {
        LeftPanel::BtnLeftPanelClick() += Bind(this, [this](const std::string& name) { heard.push_back(name); });
        RightPanel::OnBtnOfTypeClick() += Bind(
            this, [this](const std::string& type, const std::string& name) { heard.push_back(type + "/" + name); });
        RightPanel::OnClosePanel() += Bind(this, [this] { heard.emplace_back("closed"); });
        RightPanel::OnClosePanelNoChoseItem() += Bind(this, [this] { heard.emplace_back("closed empty"); });
    }

    // Holds messages in the order they came: a chosen item reads as type and name, such as "1/2".
    std::vector<std::string> heard;
};

// The stage furnishes the scene before this object's own members exist, which is why Furnish is
// static. The current scene is set in the save only after that.
struct OlderKitchen : PanelStage {
    OlderKitchen() : PanelStage(Furnish) { Progress::game().CurentScene = Scenes::Kitchen; }

    static void Furnish(SceneObject& canvas) {
        const std::vector<Sprite> icons = Icons(5);
        AddHomeButton(canvas);
        AddIndicator(canvas);
        AddLeftPanel(canvas,
                     {{"Bib", icons[0]}, {"Bottle", icons[1]}, {"3", icons[2]}, {"4", icons[3]}, {"5", icons[4]}});
        AddTopPanel(canvas);
        // A list has one name to open it by and another that it reports: the cookies open by
        // kCookies and report as "2". There is one more bib here than the save has places for.
        AddRightPanel(canvas, {{"1", "1", GameProductType::Bib, Icons(10)},
                               {RightPanel::kCookies, "2", GameProductType::Cookie, Icons(11)}})
            .view = canvas.Add<View>();
    }

    // Refers to a member of the component in the scene, so it may be read only while that scene is
    // loaded.
    std::vector<std::string>& heard = The<View>("Hud").heard;
};

TEST(LeftPanel, ATapChoosesAndASecondLetsGoAndLockedButtonsAreDeaf) {
    OlderKitchen room;
    LeftPanel& panel = *LeftPanel::instance;
    room.Tap("Bib");
    // Choosing a second button lets go of the first, so at most one of the two is chosen.
    room.Tap("Bottle");
    EXPECT_FALSE(panel.IsChooseButton("Bib"));
    EXPECT_TRUE(panel.IsChooseButton("Bottle"));
    room.Tap("Bottle");
    EXPECT_FALSE(panel.IsChooseButton("Bottle"));
    EXPECT_FALSE(panel.Buttonpressed.IsPressed);

    // The names given are the buttons that stay open: the tap on Bottle goes unheard and the one
    // on Bib is heard. Further down, "0" closes them all and "-1" opens them again.
    panel.BlockButton({"Bib", "3"});
    room.TapAt(room.PlaceOf("Bottle"));
    room.Tap("Bib");
    room.Look("locked");
    panel.BlockButton("0");
    EXPECT_FALSE(room.IsTarget("Bib"));
    panel.BlockButton("-1");
    EXPECT_TRUE(room.IsTarget("Bottle"));
    EXPECT_THAT(room.heard, ElementsAre("Bib", "Bottle", "Bottle", "Bib"));

    // Must stand before the call, so that the error for an unknown name is expected when it is
    // logged.
    const ExpectedLog error("no button \"Spoon\"");
    panel.ChooseButton("Spoon");
}

/// The older rooms move the gauge right of the left panel: the sun and the moon at its ends keep clear of the buttons.
TEST(LeftPanel, LeavesRoomForTheGaugeBesideIt) {
    OlderKitchen room;
    room.Wait(1);
    room.Look("gauge beside the panel");
    std::vector<Rect> buttons;
    for (const auto& button : room.Find("LeftPanel").Children())
        buttons.push_back(button->Get<RectTransform>().ScreenRect());
    // Without this count, an empty list of buttons would let the overlap check pass unnoticed.
    ASSERT_EQ(buttons.size(), 5U);
    for (const Ref<Image>& picture : room.Find("Indicator").AllInChildren<Image>()) {
        const Rect drawn = picture->rect().ScreenRect();
        for (const Rect& button : buttons) EXPECT_FALSE(drawn.Overlaps(button)) << picture->object().name();
    }
}

TEST(RightPanel, ABibRestsThePulseAndADoubleTapOnTheTickClosesOnce) {
    OlderKitchen room;
    RightPanel::OnShowRightPanel().Raise(true, "1");
    room.Tap("Viewport/1/2");
    room.Look("bibs");
    // Choosing an item stills the tick's pulse, which comes back after ten seconds of rest. Hence
    // "still", then "pulse", then "still" again as the tick is tapped.
    room.Wait(10.1f);
    room.Tap("RightPanel/Tick");
    // Taps the same place while the panel is already closing; a second "closed" in the list would
    // show that it was counted.
    room.TapAt(room.PlaceOf("RightPanel/Tick"));
    room.Wait(1.1f);
    EXPECT_THAT(room.heard, ElementsAre("still", "1/2", "pulse", "still", "closed"));
    EXPECT_FALSE(room.IsTarget("RightPanel/Tick"));
    EXPECT_TRUE(room.The<GoodsButton>("Viewport/1/9").isBuyedThisGood);
    EXPECT_FALSE(room.The<GoodsButton>("Viewport/1/10").isBuyedThisGood) << "there are only nine bibs";
}

// The items slide out with the panel, still under the finger: one tapped then chooses nothing, since the room has
// already heard that the list closed empty.
TEST(RightPanel, AnItemTappedAsThePanelSlidesOutChoosesNothing) {
    OlderKitchen room;
    RightPanel::OnShowRightPanel().Raise(true, "1");
    room.WaitForTarget("Viewport/1/2");
    room.Tap("RightPanel/Tab");
    room.TapAt(room.PlaceOf("Viewport/1/2"));
    room.Wait(1);
    EXPECT_THAT(room.heard, ElementsAre("closed empty"));
    EXPECT_FALSE(RightPanel::instance->IsChoseItem);
}

// A room closes the list itself once a choice there has opened its toy. The next list closed with nothing chosen is
// closed empty, and one whose content changes while it stays open keeps its choice.
TEST(RightPanel, AChoiceCountsOnlyUntilThePanelHasClosed) {
    OlderKitchen room;
    RightPanel::OnShowRightPanel().Raise(true, "1");
    room.Tap("Viewport/1/2");
    // Closed by the room and not by a finger, the list announces nothing, so no "closed" follows
    // "1/2".
    RightPanel::OnShowRightPanel().Raise(false, "1");
    room.Wait(1);
    RightPanel::OnShowRightPanel().Raise(true, "1");
    room.Tap("RightPanel/Tab");
    room.Wait(1);
    RightPanel::OnShowRightPanel().Raise(true, "1");
    room.Tap("Viewport/1/3");
    // The list changes while the panel is open, so the bib chosen before still counts and the tab
    // reports "closed" and not "closed empty".
    RightPanel::OnShowRightPanel().Raise(true, RightPanel::kCookies);
    room.Tap("RightPanel/Tab");
    EXPECT_THAT(room.heard, ElementsAre("still", "1/2", "closed empty", "still", "1/3", "still", "closed"));
}

TEST(RightPanel, TheRestingPulseDoesNotOutliveItsRoom) {
    OlderKitchen room;
    SceneManager::Register({.name = "Elsewhere"});
    RightPanel::OnShowRightPanel().Raise(true, "1");
    room.Tap("Viewport/1/2");
    room.Open("Elsewhere");
    // The choice left the pulse due ten seconds later, and this wait passes that moment in another
    // scene, where a call on the old panel would log an error.
    room.Wait(10.5f);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST(RightPanel, CookiesAreAskedForAndRoutedByTheirType) {
    OlderKitchen room;
    RightPanel::OnShowRightPanel().Raise(true, "1");
    room.Tap("RightPanel/Tab");
    RightPanel::OnShowRightPanel().Raise(true, RightPanel::kCookies);
    EXPECT_TRUE(room.IsPlaying("tg-85"));
    room.Tap(std::string(RightPanel::kCookies) + "/3");
    // A cookie is told to the view first and to the listeners of the event after that, under its
    // type "2".
    EXPECT_THAT(room.heard, ElementsAre("closed empty", "cookie 3", "2/3"));
}

TEST(TopPanel, InTheCampaignAHandLeadsToTheOneOpenRoomAndTheStepAdvancesOnce) {
    OlderKitchen room;
    SceneManager::Register({.name = "Diapers"});
    EXPECT_FALSE(room.IsTarget("HomeRooms/2"));
    // Opens room 2 alone: its button was no target before, and that of room 3 still is none.
    TopPanel::instance->BlickButton("2");
    const Vec2 tip = room.WaitForHint();
    room.Look("rooms");
    EXPECT_FALSE(room.IsTarget("HomeRooms/3"));

    room.TapAt(tip);
    // The second tap lands before the next scene has come, so a step counted per tap would end at
    // 2.
    room.TapAt(tip);
    EXPECT_EQ(Progress::game().preScene, Scenes::None);
    room.WaitForScene("Diapers");
    EXPECT_EQ(GameManager::instance().CurentCampaignStep, 1);
}

TEST(TopPanel, ARoomButtonTappedWhileTheRoomIsBeingLeftAdvancesNothing) {
    OlderKitchen room;
    SceneManager::Register({.name = "Diapers"});
    SceneManager::Register({.name = "Elsewhere"});
    TopPanel::instance->BlickButton("2");
    const Vec2 tip = room.WaitForHint();
    // The change of scene has begun but the old room is still there, so the tap falls on a button
    // that was open a moment ago.
    SceneLoader::SwitchViaEmpty("Elsewhere");
    room.TapAt(tip);
    room.WaitForScene("Elsewhere");
    EXPECT_EQ(GameManager::instance().CurentCampaignStep, 0);
    // A tap that counts leaves None here, as in the test above, so Bedroom shows that this one
    // changed nothing.
    EXPECT_EQ(Progress::game().preScene, Scenes::Bedroom);
}

}  // namespace
}  // namespace nursery
