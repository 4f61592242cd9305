/*
 * Turns ad events into the texts of one row on the developer page. Follow first writes the
 * recorded network, then binds to the ads manager's events and, given a manager, to that manager's
 * own notices. The status text tells how the last show went, the other whether an ad is loaded.
 * For a rewarded video the outcome depends on whether Completed came between Shown and Closed.
 */
#include "framework/services/ads/developer/ad_format.h"

#include "framework/services/ads/ads_manager.h"

namespace nursery {

namespace {

constexpr float kTextHeight = 32;

Text& AddInfoText(RectTransform& row) {
    Text& text = CanvasConstructor::AddText(row, Vec2(0), Vec2(1), kTextHeight);
    text.color = kWhite;
    return text;
}

}  // namespace

AdFormat::AdFormat(AdKind kind, RectTransform& row)
    : type(kind), adReadyInfo(AddInfoText(row)), adStatus(AddInfoText(row)) {}

// Set lastAdNetwork before calling this, or the recorded network is silently not shown.
void AdFormat::Follow(IAdManager* manager) {
    ShowRecordedNetwork();
    const Action shown = Bind(this, &AdFormat::Shown);
    const Action closed = Bind(this, &AdFormat::Closed);
    if (type == AdKind::Banner) {
        AdsManager::OnBannerShown() += shown;
        AdsManager::OnBannerHidden() += closed;
    } else if (type == AdKind::Interstitial) {
        AdsManager::OnInterstitialShown() += shown;
        AdsManager::OnInterstitialClosed() += closed;
    } else {
        AdsManager::OnRewardedShown() += shown;
        AdsManager::OnRewardedComplete() += Bind(this, &AdFormat::Completed);
        AdsManager::OnRewardedClosed() += closed;
    }
    if (!manager) return;
    if (manager->IsReady(type)) SetReadyInfo("Ready");
    if (type != AdKind::Banner) return Follow(type == AdKind::Rewarded ? manager->rewarded : manager->interstitial);

    // Asking for the view creates it if the manager has none yet.
    AdNotices& banner = manager->GetBannerView(AdsManager::bannerSize).notices;
    Follow(banner);
    banner.OnImpression += Bind(this, [this](const AdImpression& impression) {
        Shown();
        ShowNetwork(impression.Describe());
    });
}

void AdFormat::Follow(AdNotices& notices) {
    notices.OnLoaded += Bind(this, [this] { SetReadyInfo("Ready"); });
    notices.OnFailedToLoad += Bind(this, [this](const std::string& error) { SetReadyInfo("Failed: " + error); });
    notices.OnFailedToShow += Bind(this, [this](const std::string& error) { SetStatus("Show failed: " + error); });
    notices.OnClicked += Bind(this, [this] { SetStatus("Clicked"); });
}

void AdFormat::ShowRecordedNetwork() {
    ShowNetwork(AdsManager::GetInfoLastActiveAd(type));
}

// Network "net" with creative "c1" arrives as "net(c1)" and reads "Last Banner: net(c1)"; an empty
// name reads "Last Banner information not found".
void AdFormat::ShowNetwork(const std::string& network) {
    if (!lastAdNetwork) return;
    lastAdNetwork->SetValue("Last " + EnumName(type) + (network.empty() ? " information not found" : ": " + network));
}

void AdFormat::SetReadyInfo(std::string info) {
    if (adReadyInfo) adReadyInfo->text = std::move(info);
}

void AdFormat::SetStatus(std::string status) {
    if (adStatus) adStatus->text = std::move(status);
}

void AdFormat::Shown() {
    // Cleared on each show, so a reward earned by an earlier video does not count for this one.
    completeCalled = false;
    SetStatus("Visible");
}

void AdFormat::Completed() {
    completeCalled = true;
    SetStatus("Completed");
}

// Shown, Completed, Closed ends as "Reward received"; Shown, Closed ends as "Reward failed". An
// interstitial also rereads its network here, since its notices do not bring one.
void AdFormat::Closed() {
    if (type == AdKind::Interstitial) ShowRecordedNetwork();
    if (type != AdKind::Rewarded) return SetStatus("Completed");
    SetStatus(completeCalled ? "Reward received" : "Reward failed");
}

}  // namespace nursery
