#pragma once

#include <cstdint>
#include <memory>

#include "framework/services/platform_service.h"

namespace nursery {

/// Hears from the store on any thread.
class IAppUpdateListener {
public:
    virtual ~IAppUpdateListener() = default;
    /// No update is needed, or it was declined.
    virtual void onSkippedAppUpdate() = 0;
    virtual void onBeginLoadAppUpdate(std::int64_t totalBytes) = 0;
    virtual void onLoadProgressAppUpdated(std::int64_t loadedBytes) = 0;
};

/// The store's check for a newer version of the game.
class IAppUpdateBridge {
public:
    virtual ~IAppUpdateBridge() = default;
    virtual void check(std::shared_ptr<IAppUpdateListener> listener) = 0;
};

using AppUpdateBridge = PlatformService<IAppUpdateBridge>;

/// A desktop has no store.
class DesktopAppUpdate final : public IAppUpdateBridge {
public:
    void check(std::shared_ptr<IAppUpdateListener> listener) override { listener->onSkippedAppUpdate(); }
};

}  // namespace nursery
