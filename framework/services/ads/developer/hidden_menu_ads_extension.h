#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/services/ads/developer/ad_format.h"

namespace nursery {

/// The developer menu's ads block: each format's state, and buttons that show ads and move the banner.
class HiddenMenuAdsExtension final : public Object {
public:
    // The menu's extensions.
    static void AddAdsInfo(std::string& text);
    static void AddDebugModeToggle(RectTransform& parent);
    static float OnCreateMenu(RectTransform& content, float height);
    static void OnClosedMenu();

    /// Gives the interstitials their interval back.
    ~HiddenMenuAdsExtension() override;

private:
    HiddenMenuAdsExtension(RectTransform& content, float height) : contentRect(content), _height(height) {}

    void Build();
    RectTransform& AddRow();
    void AddFormat(AdKind kind);
    void AddBannerControls();
    void AddDebuggers();
    void MoveBannerTo(bool isBottom);
    void MakeRoomForBanner(bool isBottom);

    Ref<RectTransform> contentRect;
    float _height;
    /// Null where ads do not start.
    IAdManager* adManager = nullptr;
    Ref<Toggle> bannerDownToggle;
    std::vector<std::unique_ptr<AdFormat>> adFormats;
    std::optional<int> interstiitalInterval;
};

}  // namespace nursery
