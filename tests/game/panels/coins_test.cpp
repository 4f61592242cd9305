/*
 * Checks how coins are earned, saved and shown: by the reward panel, by a bonus waiting in the
 * save, by a launch from a notification and by a text with a price. The save is read directly
 * beside the label, since the label counts up to an amount that the save already holds. A fresh
 * save starts with 50 coins, which the expected sums include.
 */
#include <gtest/gtest.h>

#include "game/state/coins/coin_wiring.h"
#include "game/state/coins/coins_text.h"
#include "game/state/coins/notification_adding_coins.h"
#include "game/state/panels/panel_wiring.h"
#include "tests/game/panels/panel_stage.h"

namespace nursery {
namespace {

void AddHouseHud(SceneObject& canvas) {
    AddHomeButton(canvas);
    // The counter is built first because the reward panel takes it as an argument.
    AddRewardPanel(canvas, AddHubCoinCounter(canvas));
}

TEST(RewardPanel, BlocksTheHouseAndPaysOnceHoweverOftenItsTickIsHit) {
    PanelStage house(AddHouseHud, RenderMode::Overlay, {1680, 720});
    auto& panel = house.The<VideoFor2xPanel>("RewardPanel");
    Progress::game().Score_Task = 10;
    panel.EnablePanel();
    house.WaitForSound("vshoooh", 1);
    house.Wait(1.5f);
    house.Look("reward");
    EXPECT_TRUE(house.ShowsText("+10"));
    EXPECT_TRUE(house.ShowsText("Well done!"));
    EXPECT_FALSE(house.IsActive("Video"));
    // The house button is covered while the panel is open and can be tapped again once it has
    // closed.
    EXPECT_FALSE(house.IsTarget("Home"));

    const Vec2 tick = house.PlaceOf("Ok");
    house.TapAt(tick);
    // The 50 at the start and the task's 10 make 60, saved at once on the tap.
    EXPECT_EQ(Progress::game().Score_Global, 60);
    EXPECT_FALSE(house.ShowsText("60")) << "the label counts up to it";
    // Hits the same spot while the panel is closing; paying the 10 again would make 70.
    house.TapAt(tick);
    house.Wait(1);
    EXPECT_EQ(Progress::game().Score_Global, 60);
    EXPECT_TRUE(house.ShowsText("60"));
    EXPECT_TRUE(house.IsTarget("Home"));
    EXPECT_NEAR(house.Find("Score").transform().LocalScale().x, 1, 1e-3f);
}

TEST(RewardPanel, HasACaptionOnlyForItsNineLanguages) {
    PanelStage house(AddHouseHud);
    auto& panel = house.The<VideoFor2xPanel>("RewardPanel");
    panel.EnablePanel();
    house.Wait(1);
    for (const auto& caption : panel.InscriptionImg) {
        for (const auto& other : panel.InscriptionImg) other->SetActive(false);
        // Asking for a language without a caption must not disturb the next choice: the named
        // caption ends up on and the others off.
        panel.SwitchInscription("Japanese");
        panel.SwitchInscription(caption->name());
        for (const auto& other : panel.InscriptionImg) EXPECT_EQ(other->IsActiveSelf(), other == caption);
        house.Look(caption->name());
    }
    panel.InscriptionImg.clear();
    EXPECT_NO_THROW(panel.SwitchInscription("English"));
}

TEST(CoinCounter, PaysABonusAtTheFirstStartOnly) {
    PanelStage house([](SceneObject& canvas) { AddHubCoinCounter(canvas); });
    // The stage already stands, so it is opening the scene below that pays: 50 and a bonus of 50
    // make 100. The second visit must leave 100, not 150.
    Progress::game().Score_Bonus = 50;
    for (int visit = 0; visit < 2; ++visit) {
        house.Open("PanelStage");
        house.Wait(3);
        EXPECT_EQ(Progress::game().Score_Global, 100);
        EXPECT_TRUE(house.ShowsText("100"));
    }
}

TEST(CoinCounter, InARoomItIsThereButNotShown) {
    PanelStage room([](SceneObject& canvas) { AddRoomCoinCounter(canvas); });
    // The instance is set although its object is inactive, so code that goes through it still
    // finds the counter.
    ASSERT_TRUE(ScorePanelAndPurshase::instance);
    EXPECT_FALSE(room.IsActive("CoinCounter"));
}

TEST(NotificationBonus, IsSetOnlyByTheCoinIntentAndNeverAddsUp) {
    PanelStage game([](SceneObject&) {});
    const auto launchWith = [](std::optional<std::string> intent) {
        Instantiate("Bonus", [&](SceneObject& object) { object.Add<NotificationAddingCoins>(intent); });
        return Progress::game().Score_Bonus;
    };
    EXPECT_EQ(launchWith(std::nullopt), 0);
    EXPECT_EQ(launchWith("Feed"), 0);
    // The launches share one save: a bonus that was added instead of set would reach 100 on the
    // second of these.
    EXPECT_EQ(launchWith("AddCoins"), 50);
    EXPECT_EQ(launchWith("AddCoins"), 50);
}

TEST(CoinsText, WritesTheAmountWithTheLanguagesWord) {
    PanelStage room([](SceneObject& canvas) {
        canvas.Add<CoinsText>().localizedMoneyTexts = {{200, canvas.AddChild("Price").Add<Text>()}};
    });
    EXPECT_TRUE(room.ShowsText("200 coins"));
}

}  // namespace
}  // namespace nursery
