#pragma once

#include "framework/services/analytics/analytics_services.h"

namespace nursery {

/// Passes every event of the hub on to `IEngineAnalytics`. A failure is logged, and that event is not sent.
class AnalyticsZumoLog {
public:
    /// Start-up hook.
    static void Subscrbe();
    static void Log(const std::string& event, const AnalyticsFields& fields);
};

/// The same for `ICloudAnalytics`, which gets the screen views of only some runs.
class AnalyticsAerolog {
public:
    /// The remote setting: one run in this many sends its screen views. Its first letter is Cyrillic.
    static constexpr char kSamplingSetting[] = "\u0421uttingScreenViewEvent";
    static constexpr int screenViewReduceFactor = 10;

    static inline bool collectScreenView = true;

    /// Start-up hook.
    static void Subscribe();
    static void RefreshCollectScreenViewEvent();
    static void Log(const std::string& event, const AnalyticsFields& fields);
    static CloudParameter GetParameter(const AnalyticsFields::value_type& field);
};

}  // namespace nursery
