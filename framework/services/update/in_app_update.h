#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "framework/core/loadables/i_loadable.h"

namespace nursery {

class InAppUpdateLoadable;

class InAppUpdate {
public:
    class IPlatform {
    public:
        virtual ~IPlatform() = default;
        virtual void CheckForUpdates(std::shared_ptr<InAppUpdateLoadable> loadable) = 0;
    };

    /// Start-up hook: makes the first transition wait for the store's answer.
    static void Init();
};

/// Keeps the loading screen up until the store needs no update, and shows the progress of one that downloads.
class InAppUpdateLoadable final : public ILoadable, public std::enable_shared_from_this<InAppUpdateLoadable> {
public:
    explicit InAppUpdateLoadable(std::shared_ptr<InAppUpdate::IPlatform> bridge) : platform(std::move(bridge)) {}

    /// The one operation that is safe on any thread.
    void EndWait() { isUpdateInProgress = false; }
    void OnBeginLoadUpdate(std::int64_t total);
    void OnLoadProgressChanged(std::int64_t loadedBytes);

    std::string identifier() const override { return "Update application version"; }
    bool isDone() const override { return !isUpdateInProgress; }
    float progress() const override { return _progress; }
    std::string GetProgressBytesString() const override { return progressString; }
    Routine GetEnumerator() override;
    void Dispose() override;

private:
    std::atomic<bool> isUpdateInProgress = true;
    std::int64_t totalBytes = 0;
    std::string progressString = "...";
    std::shared_ptr<InAppUpdate::IPlatform> platform;
    float _progress = 0;
};

}  // namespace nursery
