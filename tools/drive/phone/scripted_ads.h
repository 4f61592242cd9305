#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/services/ads/sdk/ads_sdk.h"

namespace nursery {

/// A made-up ads provider for tests and `drive --phone`. Its ads are plain cards above everything.
class ScriptedAds final : public IAdsSdk {
public:
    class Banner;
    class Manager;

    // What a script may change.
    bool isSupported = true;
    bool hasAds = true;
    /// When set, a full-screen show fails with this text.
    std::optional<std::string> showError;
    /// Real seconds after which a card closes by itself. A video that is closed sooner earns nothing.
    float cardSeconds = 5;
    std::string creativeIdentifier;

    // What it was given.
    std::vector<AdManagerRequest> requests;
    /// Such as "Show Interstitial".
    std::vector<std::string> calls;

    std::string Version() const override { return "scripted"; }
    IAdManager& Initialize(const AdManagerRequest& request) override;
    void RestartInterstitialInterval() override;
    bool HasOwnBannerOnScene() const override { return false; }
    void ValidateIntegration() override { calls.emplace_back("ValidateIntegration"); }

private:
    AdImpression ImpressionOf(AdKind kind) const { return {kind, "Scripted", creativeIdentifier}; }
    bool HasIntervalPassed() const;

    std::map<int, std::shared_ptr<IAdManager>> _managers;
    std::optional<double> _intervalStart;
};

}  // namespace nursery
