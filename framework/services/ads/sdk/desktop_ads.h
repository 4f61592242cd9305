/*
 * Satisfies the ads interface without any ads: one manager and one banner, held by value, answer
 * each request and report that nothing is ready. None of the notices is ever raised from here.
 */
#pragma once

#include "framework/services/ads/sdk/ads_sdk.h"

namespace nursery {

/// What ships: it initialises, and never has an ad to show.
class DesktopAds final : public IAdsSdk {
public:
    std::string Version() const override { return "none"; }
    // Each preset index gets the same manager, which lives as long as this object. The request is
    // not read, so its onInitialized is not called.
    IAdManager& Initialize(const AdManagerRequest&) override { return _manager; }
    void RestartInterstitialInterval() override {}
    bool HasOwnBannerOnScene() const override { return false; }
    void ValidateIntegration() override {}

private:
    class Banner final : public IBannerView {
        bool IsReady() const override { return false; }
        BannerPosition Position() const override { return _position; }
        // Remembered only so that Position gives back what was set.
        void SetPosition(BannerPosition position) override { _position = position; }
        Rect RectInPixels() const override { return {}; }
        void SetActive(bool) override {}

        BannerPosition _position = BannerPosition::BottomCenter;
    };

    class Manager final : public IAdManager {
        IBannerView& GetBannerView(BannerSize) override { return _banner; }
        bool IsReady(AdKind) const override { return false; }
        void Show(AdKind) override {}
        void SetEnabled(AdKind, bool) override {}
        void EnableAppReturnAds() override {}
        void OpenDebugger() override {}

        Banner _banner;
    };

    Manager _manager;
};

}  // namespace nursery
