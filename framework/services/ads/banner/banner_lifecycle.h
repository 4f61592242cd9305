#pragma once

#include <limits>
#include <memory>
#include <string>

#include "framework/core/fade/fade_receivers.h"
#include "framework/core/views/ordered_views_manager.h"
#include "framework/services/ads/ad_kinds.h"

namespace nursery {

/// Decides whether and where the banner shows: by the scene's rule unless code overrides it, never during a fade, and
/// never together with a dialog or a full-screen ad. One lifecycle is in charge at a time.
class BaseBannerLifecycle : public Object, public IFadeCallbackReceiver, public IOrderedView {
public:
    /// The one in charge; a `SmallBannerAdLifecycle` until another takes over.
    static BaseBannerLifecycle& Current();
    /// Puts it in charge, with the state of the one before it, which is destroyed.
    static void TakeOver(std::unique_ptr<BaseBannerLifecycle> next);

    // Until the end of the scene. While the screen is faded they are only noted.
    void Show();
    void Hide();
    void SetPositionInternal(BannerPosition position);
    /// Drops those overrides.
    void RefreshForCurrentScene();
    /// Applies the overrides and the active scene's rule.
    void RestoreImpression();

    bool IsVisible() const { return visibleNow; }
    bool IsVisible(const std::string& scene) const;
    /// Without a scene, where the banner is now.
    BannerPosition GetPosition(const std::string& scene = {}) const;

    void OnScreenBeganToGetDark() override;
    void OnScreenBecameFullyVisible() override;
    void OnVisibilityChanged(bool visible) override;

protected:
    virtual bool IsVisibleOnScene(const std::string& /*scene*/) const { return true; }
    /// Beneath every other view.
    virtual int GetVisibleOrder() const { return std::numeric_limits<int>::min(); }
    virtual BannerPosition GetPositionOnScene(const std::string& /*scene*/) const {
        return BannerPosition::BottomCenter;
    }
    /// `Undefined` hides the banner during fades.
    virtual BannerPosition GetPositionOnScreenFade() const { return BannerPosition::Undefined; }
    virtual void OnPositionChanged(BannerPosition /*position*/) {}

private:
    enum class Override { None, Show, Hide };

    bool IsShowPermitted() const;
    void ShowInternal();
    void HideInternal();
    void SetPositionNative(BannerPosition position);
    void DropOverrides();

    Override visibleByAPI = Override::None;
    BannerPosition positionByAPI = BannerPosition::Undefined;
    bool visibleNow = false;
    /// The rules want it shown, though it may still wait for the views above it.
    bool shouldVisible = false;
    bool screenIsFaded = false;
};

/// The banner at the bottom of every scene.
class SmallBannerAdLifecycle : public BaseBannerLifecycle {};

}  // namespace nursery
