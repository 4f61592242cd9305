#include "engine/physics/collider.h"
#include "engine/scene/scene_manager.h"
#include "framework/services/ads/ads_manager.h"
#include "framework/services/ads/banner/banner_components.h"
#include "tests/harness/game.h"
#include "tools/drive/phone/scripted_phone.h"

// What follows the banner on the screen.

namespace nursery {
namespace {

/// The ads start five seconds of game time into the boot, and the banner shows as soon as they have.
constexpr float kAdsStart = 10;
constexpr float kMargin = 0.2f;

/// The banner grown on every side by half the margin of its height, which the collider covers.
Rect Covered(Rect banner) {
    const Vec2 grown(kMargin * banner.Size().y / 2);
    return {banner.min - grown, banner.max + grown};
}

void ExpectNear(Rect actual, Rect expected) {
    constexpr float kPixel = 1;
    EXPECT_NEAR(actual.min.x, expected.min.x, kPixel);
    EXPECT_NEAR(actual.min.y, expected.min.y, kPixel);
    EXPECT_NEAR(actual.max.x, expected.max.x, kPixel);
    EXPECT_NEAR(actual.max.y, expected.max.y, kPixel);
}

class BannerShield : public testing::Test {
protected:
    BannerShield() {
        game.WaitForScene("MainMenu");
        // Waited for rather than timed: how long the ads take to come is no part of what is checked here.
        game.WaitUntil(AdsManager::GetBannerVisible, "the banner", kAdsStart);
        SceneObject& shield = SceneManager::Active().Create("BannerShield");
        box = shield.Add<BoxCollider2D>();
        shield.Add<BannerPannelCollider>().margin = kMargin;
    }

    static Rect Banner() { return AdsManager::bannerView->RectInPixels(); }

    Game game{{.isPhone = true}};
    Ref<BoxCollider2D> box;
};

TEST_F(BannerShield, CoversTheBannerWhereverItStandsAndShrinksToNothingWhenItHides) {
    ExpectNear(Game::OnScreen(box->Bounds()), Covered(Banner()));

    AdsManager::SetBannerPosition(BannerPosition::TopLeft);
    box->object().Get<BannerPannelCollider>().UpdateBannerPanel();
    ExpectNear(Game::OnScreen(box->Bounds()), Covered(Banner()));

    AdsManager::HideSmallBanner();
    EXPECT_EQ(box->Size(), Vec2(0));
}

}  // namespace
}  // namespace nursery
