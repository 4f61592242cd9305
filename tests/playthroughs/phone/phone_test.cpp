#include "engine/storage/preferences.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/ads/ads_interop.h"
#include "framework/services/ads/ads_manager.h"
#include "framework/services/analytics/analytics_back_ends.h"
#include "framework/services/rate_me/rate_me_module.h"
#include "game/state/needs/task.h"
#include "tests/harness/game.h"
#include "tools/drive/phone/scripted_phone.h"

// The game on a phone, with the scripted stand-ins behind its ads, store and analytics.

namespace nursery {
namespace {

using testing::Contains;
using testing::Pair;

constexpr char kHouse[] = "NewSelectionMenu";
constexpr float kAdsStart = 6;  // The ads manager starts five seconds after the game.
constexpr float kCardSeconds = 3;
/// Game seconds after a rating dialogue during which no other one comes.
constexpr float kRatingInterval = 66;

class Phone : public Game {
public:
    explicit Phone(bool hasAds = true) : Game(Prepared(hasAds)) {}

    ScriptedPhone& phone = ScriptedPhone::Current();

    /// Goes to the kitchen and back home, as a child does with the button at the top.
    void VisitKitchen() {
        Enter("Tiba", static_cast<int>(Task::KitchenBottle));
        // Returns without waiting for the house, since an interstitial or the rating dialogue may
        // come first; callers wait for whichever they expect.
        Tap("Home");
    }

    bool ShowsBanner() const { return IsActive("Ads/Banner"); }
    bool ShowsInterstitial() const { return IsActive("Ads/Interstitial"); }

private:
    static DriverOptions Prepared(bool hasAds) {
        ScriptedPhone& phone = ScriptedPhone::Current();
        phone.ads->hasAds = hasAds;
        phone.ads->cardSeconds = kCardSeconds;
        // The interval between interstitials is the provider's; a test does not wait ninety seconds for it.
        phone.ads->settings.interstitialInterval = 0;
        phone.analytics->remoteSettings[AnalyticsAerolog::kSamplingSetting] = 1;
        return {.isPhone = true};
    }
};

TEST(PhoneAds, TheBannerStandsAtTheBottomOfTheMenuAndTheRoomsButNeverInTheHouse) {
    Phone game;
    game.WaitForScene("MainMenu");
    EXPECT_FALSE(game.ShowsBanner()) << "before the ads manager has started";
    game.Wait(kAdsStart);
    EXPECT_TRUE(game.ShowsBanner());
    EXPECT_EQ(game.Find("Ads/Banner").Get<RectTransform>().Pivot(), Vec2(0.5f, 0));
    game.Look("menu with banner");

    game.Open(kHouse);
    game.Wait(1);
    EXPECT_FALSE(game.ShowsBanner());
    game.Enter("Tiba", static_cast<int>(Task::KitchenBottle));
    game.Wait(1);
    EXPECT_TRUE(game.ShowsBanner());
    game.Look("kitchen with banner");
    // The counterpart of the next test: with the sound left alone, the ads are not muted.
    EXPECT_FALSE(game.phone.ads->settings.isMuted);
}

TEST(PhoneAds, ASoundMutedBeforeTheAdsStartKeepsTheAdsQuiet) {
    Phone game;
    game.WaitForScene("MainMenu");
    game.Tap("Hud/Settings");
    game.Tap("Panel/Sound");
    // The mute has to come before the manager exists, as the case under test is a setting made
    // earlier and picked up at the start. An assertion stops the test here if that moment has
    // passed.
    ASSERT_EQ(AdsManager::current, nullptr) << "muted too late to tell";
    game.Wait(kAdsStart);
    EXPECT_TRUE(game.phone.ads->settings.isMuted);
}

TEST(PhoneAds, AnInterstitialHoldsTheWayHomeInTheDarkUntilItCloses) {
    Phone game;
    game.WaitForScene("MainMenu");
    game.Wait(kAdsStart);
    game.VisitKitchen();
    game.WaitUntil([&] { return game.ShowsInterstitial(); }, "the interstitial");
    game.Look("interstitial");
    EXPECT_FALSE(game.ShowsBanner());
    // Two of the card's three seconds, so the ad should still be up and the house not yet reached.
    game.Wait(kCardSeconds - 1);
    EXPECT_NE(probe::SceneName(), kHouse) << "the ad still shows";

    game.WaitForScene(kHouse);
    EXPECT_FALSE(game.ShowsInterstitial());
    EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
    // Entering from the menu shows none, so the single call belongs to the way home.
    EXPECT_EQ(std::ranges::count(game.phone.ads->calls, "Show Interstitial"), 1);
}

TEST(PhoneAds, AChildCanCloseTheInterstitialAndGoOnAtOnce) {
    Phone game;
    // Replaces the three seconds set in Prepared. With a card of 60 seconds, reaching the house
    // within 5 can only be due to the tap on the close button.
    game.phone.ads->cardSeconds = 60;
    game.WaitForScene("MainMenu");
    game.Wait(kAdsStart);
    game.VisitKitchen();
    game.WaitUntil([&] { return game.ShowsInterstitial(); }, "the interstitial");
    game.Tap("Interstitial/CloseAd");
    game.WaitForScene(kHouse, 5);
}

TEST(PhoneRating, TheDialogueComesAtTheThirdRoomExitAndTheTripGoesOnAfterAPositiveStar) {
    // Without ads no interstitial comes between the exits, and the scene after the third is the
    // dialogue itself.
    Phone game(/*hasAds=*/false);
    game.WaitForScene("MainMenu");
    for (int exit = 1; exit <= 2; ++exit) {
        game.VisitKitchen();
        game.WaitForScene(kHouse);
    }
    game.VisitKitchen();
    game.WaitForScene("RateMeScene");
    game.Wait(1.5f);
    game.Look("rating dialogue");
    EXPECT_TRUE(game.IsPlaying(RateMeModule::audioFileQuvName));
    EXPECT_TRUE(game.ShowsText("If you like the game, please rate it."));

    // The star alone sends the rating; unlike the negative case below, no tap on the rate button
    // follows.
    game.Tap("Stars/Star5");
    game.Look("five stars");
    game.WaitForScene(kHouse, 5);
    EXPECT_EQ(game.phone.review->launches.size(), 1U);
    EXPECT_EQ(Preferences::GetInt(RateMeModule::prefPositiveCountKey), 1);
    EXPECT_FALSE(RateMeModule::IsValidEvaluation()) << "one positive rating is enough for good";
}

TEST(PhoneRating, ANegativeStarWaitsForTheRateButtonAndACloseIsCountedApart) {
    Phone game(/*hasAds=*/false);
    game.WaitForScene("MainMenu");
    for (int exit = 1; exit <= 3; ++exit) game.VisitKitchen();
    game.WaitForScene("RateMeScene");
    game.Tap("Stars/Star2");
    game.Wait(2);
    EXPECT_EQ(probe::SceneName(), "RateMeScene") << "only a positive star rates by itself";
    game.Tap("Box/Rate");
    game.WaitForScene(kHouse, 5);
    EXPECT_EQ(Preferences::GetInt(RateMeModule::prefNegativeCountKey), 1);
    EXPECT_TRUE(game.phone.review->launches.empty());

    // Lets the quiet time after the first dialogue run out, so that three more exits can bring a
    // second one. The negative rating does not rule that out, as a positive one would.
    game.Wait(kRatingInterval);
    for (int exit = 1; exit <= 3; ++exit) game.VisitKitchen();
    game.WaitForScene("RateMeScene");
    game.Tap("Box/Close");
    game.WaitForScene(kHouse, 5);
    EXPECT_EQ(Preferences::GetInt(RateMeModule::prefCloseCountKey), 1);
}

TEST(PhoneRating, TakesTheThirdExitInPlaceOfItsInterstitial) {
    Phone game;
    game.WaitForScene("MainMenu");
    game.Wait(kAdsStart);
    for (int exit = 1; exit <= 2; ++exit) {
        game.VisitKitchen();
        game.WaitForScene(kHouse);
    }
    game.Enter("Tiba", static_cast<int>(Task::KitchenBottle));
    // Counts the recorded calls afresh each time it is called, so the value before the exit can be
    // compared with the one after it.
    const auto interstitials = [&] { return std::ranges::count(game.phone.ads->calls, "Show Interstitial"); };
    const auto before = interstitials();
    // The sum is 0 into the first kitchen from the menu, 1 home, 1 into the second, 1 home and 1
    // into the third: 4.
    EXPECT_EQ(before, 4) << "one on each way out of a room or the house, and none out of the menu";
    game.Tap("Home");
    game.WaitForScene("RateMeScene");
    game.Tap("Box/Close");
    game.WaitForScene(kHouse, 5);
    // Still 4: the third exit showed the dialogue and added no interstitial, even after the
    // dialogue was closed.
    EXPECT_EQ(interstitials(), before);
}

TEST(PhoneAnalytics, EveryNewSceneIsReportedToBothBackEnds) {
    Phone game(/*hasAds=*/false);
    game.WaitForScene("MainMenu");
    game.Open(kHouse);
    const auto& engine = game.phone.analytics->engineEvents;
    EXPECT_THAT(engine, Contains(Pair("LogScreen", AnalyticsFields{{"screen", "MainMenu"}})));
    EXPECT_THAT(engine, Contains(Pair("LogScreen", AnalyticsFields{{"screen", kHouse}})));
    // The vectors are compared element by element, so the screen class must come before the screen
    // name, as the game sends them.
    const std::vector<CloudParameter> houseView = {{ICloudAnalytics::kScreenClass, "game.scene"},
                                                   {ICloudAnalytics::kScreenName, kHouse}};
    EXPECT_THAT(game.phone.analytics->cloudEvents, Contains(Pair(ICloudAnalytics::kScreenView, houseView)));
}

}  // namespace
}  // namespace nursery
