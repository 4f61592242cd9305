#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "framework/core/analytics/analytics_fields.h"
#include "framework/services/platform_service.h"

namespace nursery {

/// The first of the two services that events go to. It also keeps a few settings that can be changed from afar.
class IEngineAnalytics {
public:
    virtual ~IEngineAnalytics() = default;

    Event<> OnRemoteSettingsUpdated;

    virtual void CustomEvent(const std::string& name, const AnalyticsFields& data) = 0;
    /// Also switches the statistics about the device off.
    virtual void LimitUserTracking() = 0;
    virtual int GetRemoteSetting(const std::string& key, int fallback) const = 0;
};

struct CloudParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;

    bool operator==(const CloudParameter&) const = default;
};

class ICloudAnalytics {
public:
    // The service's own names for a screen view.
    static constexpr char kScreenView[] = "ScreenView";
    static constexpr char kScreenClass[] = "ScreenClass";
    static constexpr char kScreenName[] = "ScreenName";

    virtual ~ICloudAnalytics() = default;
    virtual void LogEvent(const std::string& name, const std::vector<CloudParameter>& parameters) = 0;
};

using EngineAnalytics = PlatformService<IEngineAnalytics>;
using CloudAnalytics = PlatformService<ICloudAnalytics>;

/// What ships: nothing is sent anywhere, and every setting has its default.
class DesktopAnalytics final : public IEngineAnalytics, public ICloudAnalytics {
public:
    void CustomEvent(const std::string&, const AnalyticsFields&) override {}
    void LimitUserTracking() override {}
    int GetRemoteSetting(const std::string&, int fallback) const override { return fallback; }
    void LogEvent(const std::string&, const std::vector<CloudParameter>&) override {}
};

}  // namespace nursery
