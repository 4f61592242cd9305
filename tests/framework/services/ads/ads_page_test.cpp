/*
 * Opens the developer menu as a person would, by tapping the version label and typing the code,
 * then uses its ads block by tapping the texts on it. The page sets the interval between
 * interstitials to zero while it is open and puts the earlier value back on closing, which the
 * tests follow in the scripted ads' settings. The same steps run once with ads and once on a phone
 * that reports none.
 */
#include "engine/ui/controls/input_field.h"
#include "framework/core/ads/ads_interop.h"
#include "framework/core/developer/hidden_information.h"
#include "framework/services/ads/ads_manager.h"
#include "tests/framework/core/interface_stage.h"
#include "tools/drive/phone/scripted_phone.h"

// The ads block of the developer menu, on a phone.

namespace nursery {
namespace {

constexpr float kAdsStart = 6;
// It differs from zero, so the page's change and its later restoration can both be seen.
constexpr int kInterval = 90;

class AdsPage : public InterfaceStage {
protected:
    // The card length and interval must be in place before the stage starts. The waits matter too:
    // the first lets the ads start, the later ones let the menu react before the next touch. The
    // final ASSERT ends this helper alone, not the calling test.
    void Open() {
        ads.cardSeconds = 1;
        ads.settings.interstitialInterval = kInterval;
        Start([](SceneObject& hud) { AddLabel(hud, "Version", "1.0").object().Add<HiddenInformation>(); },
              {.isPhone = true});
        game->Wait(kAdsStart);
        for (int tap = 0; tap < 6; ++tap) game->TapAt(game->PlaceOf("Version"));
        game->Wait(0.2f);
        // Each character is its own key on the screen, so the code is entered by one tap per
        // character.
        for (const char key : std::string("8352")) TapText(std::string{key});
        TapText("Enter");
        game->Wait(0.5f);
        ASSERT_TRUE(HiddenInformation::isOpened());
    }

    void Close() {
        TapText("Close");
        WaitForStage();
    }

    bool Shows(std::string_view text) const { return game->ShowsText(text); }

    // The ad information stands in input fields, so it is compared with their values. The whole
    // value must match, not a part of it.
    bool ShowsField(std::string_view value) const {
        return std::ranges::any_of(SceneManager::FindAll<InputField>(),
                                   [&](const Ref<InputField>& field) { return field->Value() == value; });
    }

    void WaitForTheAdToEnd() {
        // The ad may not be up yet right after the tap, and then the wait below would be satisfied
        // before the ad had begun.
        game->Wait(0.1f);
        game->WaitUntil([] { return !AdsInterop::isFullscreenAdVisible(); }, "the ad's end");
        game->Step();
    }

    ScriptedAds& ads = *ScriptedPhone::Current().ads;
};

TEST_F(AdsPage, ShowsEachFormatAndLetsInterstitialsFollowEachOtherUntilItCloses) {
    Open();
    game->Look("ads page");
    EXPECT_TRUE(Shows("- - - ADS - - -"));
    EXPECT_TRUE(ShowsField("Last Interstitial information not found"));
    EXPECT_EQ(ads.settings.interstitialInterval, 0);

    // Two interstitials in a row are possible because the open page has set the interval to 0;
    // with 90 the second would come too soon.
    for (int show = 0; show < 2; ++show) {
        TapText("Interstitial");
        WaitForTheAdToEnd();
    }
    EXPECT_EQ(std::ranges::count(ads.calls, "Show Interstitial"), 2);
    EXPECT_TRUE(ShowsField("Last Interstitial: Scripted"));

    TapText("Rewarded");
    WaitForTheAdToEnd();
    EXPECT_TRUE(Shows("Reward received"));

    Close();
    EXPECT_EQ(ads.settings.interstitialInterval, kInterval);
    // With 90 back in force, the interstitials shown a moment ago make the next one wait.
    EXPECT_FALSE(AdsManager::IsAdReady(AdKind::Interstitial)) << "the interval starts again";
}

TEST_F(AdsPage, WorksWhereThereAreNoAdsAndLeavesTheIntervalAsItWas) {
    const ExpectedLog unsupported("There are no ads on this platform");
    const ExpectedLog refused("Show Interstitial failed: Ads Manager bridge not created");
    // Set before the page opens, so the ads find no support when they start. The page must still
    // open, answer its button with a logged refusal, and leave the interval at 90.
    ads.isSupported = false;
    Open();
    EXPECT_TRUE(ShowsField("Last Rewarded information not found"));
    TapText("Interstitial");
    game->Wait(0.2f);
    EXPECT_EQ(refused.count(), 1);
    Close();
    EXPECT_EQ(ads.settings.interstitialInterval, kInterval);
}

}  // namespace
}  // namespace nursery
