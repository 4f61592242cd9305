/*
 * Runs the ads manager against a scripted phone and checks what callers and listeners are told
 * about interstitials and rewarded videos, and in which frame. The fixture shortens the ads and
 * removes the interval between interstitials, a test waits until the manager exists, and small
 * counters collect callbacks and events. Results are looked for after a further frame, since a
 * refusal or a skipped ad is reported later than the call that caused it. The last test boots the
 * game twice in one process, because the manager keeps static state.
 */
#include "framework/services/ads/ads_manager.h"

#include <gmock/gmock.h>

#include "engine/storage/preferences.h"
#include "framework/core/ads/ads_interop.h"
#include "framework/services/scenes/scene_loader.h"
#include "tests/harness/game.h"
#include "tests/support/expected_log.h"
#include "tools/drive/phone/scripted_phone.h"

namespace nursery {
namespace {

// Counted from the main menu's appearance. Tests that need the manager wait this long first, and
// those about an early call act before it has passed.
constexpr float kAdsStart = 6;
constexpr float kCardSeconds = 2;

/// Counts what a caller of a rewarded video is told.
struct Payout {
    int paid = 0;
    int failed = 0;

    // The result says whether the request was accepted, not whether it paid; that arrives later
    // through the callbacks. They hold this object's address, so it must stay in place until the
    // ad is over.
    bool Try() {
        return AdsManager::TryShowRewardedVideoAd(Unowned([this] { ++paid; }), Unowned([this] { ++failed; }));
    }
};

/// Counts the ads manager's own events.
struct Heard {
    // Counting begins at construction, so an event raised earlier is missed. The handlers capture
    // this, so the object must not be copied or moved while events can still come.
    Heard() {
        AdsManager::OnRewardedComplete() += Unowned([this] { ++completed; });
        AdsManager::OnRewardedClosed() += Unowned([this] { ++closed; });
        AdsManager::OnInterstitialClosed() += Unowned([this] { ++interstitialsClosed; });
    }

    int completed = 0;
    int closed = 0;
    int interstitialsClosed = 0;
};

class AdsOnAPhone : public testing::Test {
protected:
    // Both members exist by the time this body runs, so the script is changed after the game is
    // made but before any test lets it run to the main menu.
    AdsOnAPhone() {
        ads.cardSeconds = kCardSeconds;
        ads.settings.interstitialInterval = 0;
    }

    // A failed ASSERT leaves just this helper, not the test that called it.
    void StartAds() {
        game.WaitForScene("MainMenu");
        game.Wait(kAdsStart);
        ASSERT_NE(AdsManager::current, nullptr);
    }

    // The additional frame gives results that are delivered after the ad has gone a chance to
    // arrive before they are counted.
    void WaitForTheAdToEnd() {
        game.WaitUntil([] { return !AdsInterop::isFullscreenAdVisible(); }, "the ad's end");
        game.Step();
    }

    ScriptedAds& ads = *ScriptedPhone::Current().ads;
    Game game{{.isPhone = true}};
};

TEST_F(AdsOnAPhone, BeforeTheManagerStartsAnInterstitialEndsAtOnceWithItsClosedEvent) {
    const ExpectedLog refused("Show Interstitial failed: Ads Manager bridge not created");
    game.WaitForScene("MainMenu");
    Heard heard;
    AdsManager::ShowInterstitial();
    EXPECT_EQ(heard.interstitialsClosed, 0) << "never inside the call";
    game.Step();
    // The closed event comes although nothing was shown, so whoever waits for it can go on.
    EXPECT_EQ(heard.interstitialsClosed, 1);
    EXPECT_EQ(refused.count(), 1);
    EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
}

TEST_F(AdsOnAPhone, AVideoPaysOnlyWhenItRanToItsEndAndEachCallerHearsOnce) {
    StartAds();
    Heard heard;
    Payout watched;
    EXPECT_TRUE(watched.Try());
    // The second request joins the running video: both callers are paid, yet the manager's own
    // events count one video.
    Payout joined;
    EXPECT_TRUE(joined.Try()) << "it waits for the video on screen";
    WaitForTheAdToEnd();
    EXPECT_EQ(watched.paid + joined.paid, 2);
    EXPECT_EQ(watched.failed + joined.failed, 0);
    EXPECT_EQ(heard.completed, 1);
    EXPECT_EQ(heard.closed, 1);

    // A minute is far longer than the half second waited below, so the video can end just through
    // its close button. That counts as closed but not completed, and the caller hears a failure.
    ads.cardSeconds = 60;
    Payout impatient;
    EXPECT_TRUE(impatient.Try());
    game.Wait(0.5f);
    game.Tap("Rewarded/CloseAd");
    WaitForTheAdToEnd();
    EXPECT_EQ(impatient.paid, 0);
    EXPECT_EQ(impatient.failed, 1);
    EXPECT_EQ(heard.completed, 1);
    EXPECT_EQ(heard.closed, 2);
    EXPECT_EQ(watched.paid, 1) << "an earlier caller is not told again";
}

TEST_F(AdsOnAPhone, AVideoAskedForDuringAnInterstitialFailsAndALaterVideoDoesNotPayIt) {
    StartAds();
    AdsManager::ShowInterstitial();
    ASSERT_TRUE(AdsInterop::isFullscreenAdVisible());
    Payout early;
    // A refusal is reported twice over: at once by the result, and one frame later by the failure
    // callback.
    EXPECT_FALSE(early.Try());
    EXPECT_EQ(early.failed, 0) << "never inside the call";
    game.Step();
    EXPECT_EQ(early.failed, 1);
    WaitForTheAdToEnd();

    Payout later;
    EXPECT_TRUE(later.Try());
    WaitForTheAdToEnd();
    EXPECT_EQ(later.paid, 1);
    EXPECT_EQ(early.paid, 0);
    EXPECT_EQ(early.failed, 1);
}

TEST_F(AdsOnAPhone, WithTheVideosSwitchedOffAVideoCountsAsWatchedOnTheNextFrame) {
    StartAds();
    // The rewarded format is missing from these flags. The manager still says a video is ready,
    // and the request pays a frame later without the ads being asked to show one.
    AdsInterop::SetEnabledAds(AdTypeFlags::Small | AdTypeFlags::Interstitial);
    EXPECT_TRUE(AdsManager::IsRewardedReady());
    Heard heard;
    Payout payout;
    EXPECT_TRUE(payout.Try());
    EXPECT_EQ(payout.paid, 0);
    game.Step();
    EXPECT_EQ(payout.paid, 1);
    EXPECT_EQ(payout.failed, 0);
    EXPECT_EQ(heard.completed, 1);
    EXPECT_EQ(heard.closed, 1);
    EXPECT_THAT(ads.calls, testing::Not(testing::Contains("Show Rewarded")));
}

TEST_F(AdsOnAPhone, TheNetworkOfTheLastAdIsRecordedWithItsCreative) {
    ads.creativeIdentifier = "c17";
    StartAds();
    AdsManager::ShowInterstitial();
    WaitForTheAdToEnd();
    EXPECT_EQ(AdsManager::GetInfoLastActiveAd(AdKind::Interstitial), "Scripted(c17)");
    EXPECT_EQ(AdsManager::GetInfoLastActiveAd(AdKind::Rewarded), "");
}

TEST_F(AdsOnAPhone, AFailedShowEndsTheAdAndFreesTheTransition) {
    const ExpectedLog failed("Interstitial Ad Failed to Show: no fill");
    ads.showError = "no fill";
    StartAds();
    Heard heard;
    AdsManager::ShowInterstitial();
    // The ad counts as visible from the request until the failure comes back. The closed event
    // follows as for an ad that was shown.
    EXPECT_TRUE(AdsInterop::isFullscreenAdVisible());
    game.Wait(0.2f);
    EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
    EXPECT_EQ(heard.interstitialsClosed, 1);
}

TEST_F(AdsOnAPhone, AFadeWithoutASceneChangeShowsAnInterstitialOnlyOnceTheAdsHaveStarted) {
    game.WaitForScene("MainMenu");
    int ends = 0;
    SceneLoader::SimulateTransition(Unowned([&ends] { ++ends; }));
    game.WaitUntil([&ends] { return ends == 1; }, "the first fade's end");
    EXPECT_THAT(ads.calls, testing::IsEmpty());

    game.Wait(kAdsStart);
    SceneLoader::SimulateTransition(Unowned([&ends] { ++ends; }));
    game.WaitUntil([] { return AdsInterop::isFullscreenAdVisible(); }, "the interstitial");
    // Halfway through the card the second fade must still be waiting, so the count of ends stays
    // at 1.
    game.Wait(kCardSeconds / 2);
    EXPECT_EQ(ends, 1) << "the screen stays dark behind the ad";
    EXPECT_TRUE(SceneLoader::IsLoadingLevel());
    game.WaitUntil([&ends] { return ends == 2; }, "the second fade's end");
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::MainMenu);
    EXPECT_THAT(ads.calls, testing::ElementsAre("Show Interstitial"));
}

// The services may be made twice, as a second boot in one process does: the first boot's banner is not used after
// its provider is gone, and the second boot starts its own.
TEST(AdsManagerBoots, ASecondBootStartsFromItsOwnProvider) {
    {
        // The inner scope destroys the first game before the second is made. The checks right
        // after that see the static banner and its position back at their initial state.
        Game first;
        first.WaitForScene("MainMenu");
        first.Wait(kAdsStart);
        ASSERT_NE(AdsManager::bannerView, nullptr);
    }
    Game second;
    EXPECT_EQ(AdsManager::bannerView, nullptr);
    EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::BottomCenter);
    AdsInterop::SetEnabledAds(AdTypeFlags::None);  // Told to no manager until the second starts.
    second.WaitForScene("MainMenu");
    second.Wait(kAdsStart);
    ASSERT_NE(AdsManager::current, nullptr);
    // Asking the second provider to initialize again has to return the manager already running.
    // The same comparison for the banner shows that it belongs to this provider.
    EXPECT_EQ(AdsManager::current, &AdsSdk::Get().Initialize({}));
    EXPECT_EQ(AdsManager::bannerView, &AdsManager::current->GetBannerView(AdsManager::bannerSize));
}

}  // namespace
}  // namespace nursery
