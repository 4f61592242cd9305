/*
 * Acts as an ads provider whose ads are cards on the screen. Initialize hands out one manager for
 * each preset index, and managers and banners read hasAds, showError and cardSeconds from the
 * shared ScriptedAds when they need them, so a script can change these between calls. Notices are
 * put off to a later frame rather than raised inside the call that causes them.
 */
#include "tools/drive/phone/scripted_ads.h"

#include "engine/core/clock.h"
#include "framework/core/timing/coroutine_handler.h"
#include "framework/core/timing/next_frame_call.h"
#include "tools/drive/phone/ad_cards.h"

namespace nursery {

class ScriptedAds::Banner final : public IBannerView {
public:
    explicit Banner(const ScriptedAds& sdk) : _sdk(sdk), _card(AddBannerCard()) { _card->object().SetActive(false); }

    bool IsReady() const override { return _sdk.hasAds; }
    BannerPosition Position() const override { return _position; }
    Rect RectInPixels() const override { return _card->ScreenRect(); }

    void SetPosition(BannerPosition position) override {
        if (position == BannerPosition::Undefined) return;
        _position = position;
        PlaceBannerCard(*_card, position);
    }

    void SetActive(bool isActive) override {
        // Without ads, a request to show hides the banner instead.
        const bool isShown = isActive && IsReady();
        // Must be tested before the card's state changes below. Only the step from hidden to shown
        // makes an impression; showing a banner that is already up makes none.
        if (isShown && !_card->object().IsActiveSelf()) {
            NextFrameCall::Add(Unowned([this] { notices.OnImpression.Raise(_sdk.ImpressionOf(AdKind::Banner)); }));
        }
        _card->object().SetActive(isShown);
    }

private:
    const ScriptedAds& _sdk;
    Ref<RectTransform> _card;
    BannerPosition _position = BannerPosition::BottomCenter;
};

class ScriptedAds::Manager final : public IAdManager {
public:
    Manager(ScriptedAds& sdk, AdTypeFlags enabledFormats) : _sdk(sdk) {
        for (const AdKind kind : EnumValues<AdKind>())
            _isEnabled[kind] = (enabledFormats & FlagOf(kind)) != AdTypeFlags::None;
    }

    // The banner is made on the first call, and later calls return the same one, whatever size
    // they ask for.
    IBannerView& GetBannerView(BannerSize) override { return _banner ? *_banner : _banner.emplace(_sdk); }

    bool IsReady(AdKind kind) const override {
        return _sdk.hasAds && _isEnabled.at(kind) && (kind != AdKind::Interstitial || _sdk.HasIntervalPassed());
    }

    void Show(AdKind kind) override {
        _sdk.calls.push_back("Show " + EnumName(kind));
        CoroutineHandler::Start(Play(kind));
    }

    void SetEnabled(AdKind kind, bool isEnabled) override { _isEnabled[kind] = isEnabled; }
    void EnableAppReturnAds() override { _sdk.calls.emplace_back("EnableAppReturnAds"); }
    void OpenDebugger() override { _sdk.calls.emplace_back("OpenDebugger"); }

private:
    // A rewarded ad that runs to its end raises OnImpression, OnCompleted and OnClosed, in this
    // order. A failed show raises OnFailedToShow alone and leaves the interval as it was.
    Routine Play(AdKind kind) {
        const AdNotices& notices = kind == AdKind::Rewarded ? rewarded : interstitial;
        co_await NextFrame();  // A notice inside the call would come before anybody waits for it.
        if (_sdk.showError) {
            notices.OnFailedToShow.Raise(*_sdk.showError);
            co_return;
        }
        const Ref<SceneObject> card = AddFullscreenCard(kind);
        notices.OnImpression.Raise(_sdk.ImpressionOf(kind));
        // The loop ends when the time is up or when the button has destroyed the card, which
        // empties the Ref. So a card that still exists afterwards has been watched to the end:
        // closed after 3 of 5 seconds, it brings OnClosed but no OnCompleted.
        const double end = Time::UnscaledNow() + _sdk.cardSeconds;
        while (card && Time::UnscaledNow() < end) co_await NextFrame();
        if (card) {
            if (kind == AdKind::Rewarded) notices.OnCompleted.Raise();
            card->Destroy();
        }
        // The interval counts from the end of the ad, not from its start.
        if (kind == AdKind::Interstitial) _sdk.RestartInterstitialInterval();
        notices.OnClosed.Raise();
    }

    ScriptedAds& _sdk;
    std::map<AdKind, bool> _isEnabled;
    std::optional<Banner> _banner;
};

IAdManager& ScriptedAds::Initialize(const AdManagerRequest& request) {
    if (!isSupported) throw AdsNotSupported("There are no ads on this platform");
    requests.push_back(request);
    // Creates an empty pointer for a new index. A repeated index keeps its first manager with the
    // formats enabled back then, but its onInitialized is still called.
    auto& manager = _managers[request.presetIndex];
    if (!manager) manager = std::make_shared<Manager>(*this, request.enabledFormats);
    if (request.onInitialized) NextFrameCall::Add(request.onInitialized);
    return *manager;
}

void ScriptedAds::RestartInterstitialInterval() {
    _intervalStart = Time::UnscaledNow();
}

bool ScriptedAds::HasIntervalPassed() const {
    // Before the first restart there is no start time, so nothing holds back an interstitial. With
    // a start at 100 and an interval of 30, the next may come from 130 on.
    return !_intervalStart || Time::UnscaledNow() >= *_intervalStart + settings.interstitialInterval;
}

}  // namespace nursery
