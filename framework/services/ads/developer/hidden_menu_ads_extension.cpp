/*
 * Builds the ads block of the developer menu and undoes its effects when the menu closes. One
 * instance lives while the menu is open; its methods stack rows downwards, with _height as the
 * running offset that is finally handed back to the menu. The banner's controls act through
 * AdsManager, and the content's container is resized to leave the banner's strip free. The
 * interstitial interval is zero while the block exists, and the destructor restores it.
 */
#include "framework/services/ads/developer/hidden_menu_ads_extension.h"

#include "engine/core/immortal.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/timing/delayed_call_handler.h"
#include "framework/services/ads/ads_manager.h"

namespace nursery {

namespace {

using Ui = CanvasConstructor;

constexpr float kBannerShare = 0.17f;
constexpr float kLineHeight = 32;
constexpr float kRowHeight = 75;
constexpr float kGap = 10;
constexpr Color kFieldColor{0.745f, 0.784f, 0.784f, 1};
constexpr float kBannerRuleDelay = 1;
constexpr int kPositionsInRow = 3;

std::unique_ptr<HiddenMenuAdsExtension>& Instance() {
    return Immortal<std::unique_ptr<HiddenMenuAdsExtension>>();
}

// Relies on the enum's order: each value after TopRight counts as the bottom.
bool IsBannerAtBottom() {
    return AdsManager::GetAdPos() > BannerPosition::TopRight;
}

// Adds three per row: value 1 goes to 4 with one row, and 4 back to 1 with minus one. The result
// is not range-checked, so callers must start from a row that has a neighbour on that side.
BannerPosition RowsBelow(BannerPosition position, int rows) {
    return static_cast<BannerPosition>(static_cast<int>(position) + rows * kPositionsInRow);
}

void AddShowControl(RectTransform& row, AdKind kind) {
    if (kind == AdKind::Interstitial) {
        Ui::AddButton(row, "Interstitial", &AdsManager::ShowInterstitial);
    } else if (kind == AdKind::Rewarded) {
        Ui::AddButton(row, "Rewarded", [] { AdsManager::ShowRewardedVideoAd(); });
    } else {
        Ui::AddToggle(row, "Banner", AdsManager::GetBannerVisible(), [](Ui::ChangeToggle&, bool isOn) {
            // Acts only on a real difference, so a toggle that is merely brought in line with the
            // banner does not show or hide it again.
            if (isOn != AdsManager::GetBannerVisible())
                isOn ? AdsManager::ShowSmallBanner() : AdsManager::HideSmallBanner();
        });
    }
}

// Index 0 uses the current manager and index 1 the promo one, if they exist. Any higher index, or
// a missing manager, is initialised on the spot.
void OpenDebugger(int presetIndex) {
    if (IAdManager* manager = presetIndex == 0 ? AdsManager::current : AdsManager::promo; manager && presetIndex <= 1) {
        return manager->OpenDebugger();
    }
    kAdsLog.Attempt("Open Debugger", [=] { AdsSdk::Get().Initialize({.presetIndex = presetIndex}).OpenDebugger(); });
}

}  // namespace

void HiddenMenuAdsExtension::AddAdsInfo(std::string& text) {
    const AdsSettings& settings = AdsSdk::Get().settings;
    text += fmt::format(
        "KZR: <b>{}</b>|Audience:<b>{}</b>|Inter delay:<b>{}</b>|Banner refresh:<b>{}</b>|Consent:<b>{}</b>\n",
        AdsSdk::Get().Version(), EnumName(settings.audience), settings.interstitialInterval,
        settings.bannerRefreshInterval, EnumName(settings.consent));
}

void HiddenMenuAdsExtension::AddDebugModeToggle(RectTransform& parent) {
    Ui::AddToggle(parent, "Debug Ads", AdsSdk::Get().settings.isDebugMode, [](Ui::ChangeToggle&, bool isOn) {
        kAdsLog.SetEnabled(isOn);
        AdsSdk::Get().settings.isDebugMode = isOn;
    });
}

float HiddenMenuAdsExtension::OnCreateMenu(RectTransform& content, float height) {
    // The old instance is destroyed here, before Build reads the interval. Were Build called in
    // the constructor, a reopened menu would save the old block's 0 instead of, say, 90, and later
    // restore that 0.
    Instance().reset(new HiddenMenuAdsExtension(content, height));
    Instance()->Build();
    return Instance()->_height;
}

void HiddenMenuAdsExtension::OnClosedMenu() {
    if (!Instance()) return;
    // Destroying the block puts the interval back before the interstitial time is reset below.
    Instance().reset();
    AdsManager::ResetLastInterstitialTime();
    DelayedCallHandler::DelayedCallScaled(&AdsManager::RefreshSmallBannerForCurrentScene, kBannerRuleDelay);
}

HiddenMenuAdsExtension::~HiddenMenuAdsExtension() {
    // Empty if Build never got as far as changing the interval, which is then left alone.
    if (interstiitalInterval) AdsSdk::Get().settings.interstitialInterval = *interstiitalInterval;
}

// Starting from a height of 0, the title takes 32, the interstitial and rewarded blocks 117 each,
// the banner with its extra row 192 and the debuggers 75, so the menu gets back 533.
void HiddenMenuAdsExtension::Build() {
    adManager = AdsManager::BuildMainManager();
    MakeRoomForBanner(IsBannerAtBottom());
    Ui::AddText("- - - ADS - - -", *contentRect, kLineHeight, _height).color = kWhite;
    _height += kLineHeight;
    // Test interstitials may follow each other at once.
    interstiitalInterval = std::exchange(AdsSdk::Get().settings.interstitialInterval, 0);
    for (const AdKind kind : {AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner}) AddFormat(kind);
    AddDebuggers();
}

RectTransform& HiddenMenuAdsExtension::AddRow() {
    // The exchange hands over the old offset and moves on in one step: at 32 the row is placed at
    // 32 and _height becomes 107.
    return Ui::AddHorizontal(*contentRect, kRowHeight, std::exchange(_height, _height + kRowHeight));
}

void HiddenMenuAdsExtension::AddFormat(AdKind kind) {
    RectTransform& row = AddRow();
    AddShowControl(row, kind);
    // Held by pointer, because the handlers are bound to the object's address, which must not
    // change as the vector grows.
    AdFormat& format = *adFormats.emplace_back(std::make_unique<AdFormat>(kind, row));
    if (kind == AdKind::Banner) AddBannerControls();

    RectTransform& line = Ui::AddObject("LastNetwork", *contentRect, Ui::Placement::OnTopEdge(kLineHeight, _height));
    _height += kLineHeight + kGap;
    format.lastAdNetwork = Ui::AddInputField(line);
    format.lastAdNetwork->rect().Stretch();
    format.lastAdNetwork->Get<Image>().color = kFieldColor;
    // Comes last, since it fills the network field created just above.
    format.Follow(adManager);
}

void HiddenMenuAdsExtension::AddBannerControls() {
    RectTransform& row = AddRow();
    bannerDownToggle = Ui::AddToggle(row, "Ad Bot|Top", IsBannerAtBottom(),
                                     Bind(this, [this](Ui::ChangeToggle&, bool isOn) { MoveBannerTo(isOn); }));
    const auto addPlace = [&](const char* label, BannerPosition atTop) {
        Ui::AddButton(row, label, Bind(this, [this, atTop] {
                          // The toggle is read at the click, not when the button is made, so one
                          // button serves both top and bottom.
                          AdsManager::SetBannerPosition(RowsBelow(atTop, bannerDownToggle->IsOn() ? 1 : 0));
                      }));
    };
    addPlace("Ad Left", BannerPosition::TopLeft);
    addPlace("Ad Center", BannerPosition::TopCenter);
    addPlace("Ad Right", BannerPosition::TopRight);
}

void HiddenMenuAdsExtension::AddDebuggers() {
    RectTransform& row = AddRow();
    for (int index = 0; index < AdsSdk::Get().preset.managerCount; ++index) {
        Ui::AddButton(row, fmt::format("Open Debugger {}", index), Unowned([index] { OpenDebugger(index); }));
    }
    Ui::AddButton(row, "ValidateAd", [] { AdsSdk::Get().ValidateIntegration(); });
}

void HiddenMenuAdsExtension::MoveBannerTo(bool isBottom) {
    // Without this check a banner already at the bottom would be moved a further row down, beyond
    // the bottom positions.
    if (isBottom == IsBannerAtBottom()) return;
    AdsManager::SetBannerPosition(RowsBelow(AdsManager::GetAdPos(), isBottom ? 1 : -1));
    MakeRoomForBanner(isBottom);
}

// Only the vertical anchors change: 0.17 to 1 for a banner at the bottom, 0 to 0.83 for one at the
// top.
void HiddenMenuAdsExtension::MakeRoomForBanner(bool isBottom) {
    auto& container = contentRect->object().parent()->Get<RectTransform>();
    container.SetAnchors({container.AnchorMin().x, isBottom ? kBannerShare : 0},
                         {container.AnchorMax().x, isBottom ? 1 : 1 - kBannerShare});
}

}  // namespace nursery
