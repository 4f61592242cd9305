#include "app/desktop_services.h"

#include "framework/core/review/in_app_review.h"
#include "framework/services/ads/sdk/desktop_ads.h"
#include "framework/services/analytics/analytics_services.h"
#include "framework/services/update/app_update_plugin.h"

namespace nursery {

// Notifications, vibration and remote values are never asked for on a desktop.
void InstallDesktopServices() {
    AdsSdk::Install(std::make_shared<DesktopAds>());
    EngineAnalytics::Install(std::make_shared<DesktopAnalytics>());
    CloudAnalytics::Install(std::make_shared<DesktopAnalytics>());
    InAppReview::Install(std::make_shared<DesktopReview>());
    AppUpdateBridge::Install(std::make_shared<DesktopAppUpdate>());
}

}  // namespace nursery
