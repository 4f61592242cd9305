/*
 * Makes loading wait for the store's update check. `Init` queues a loadable that owns its platform
 * side; the loadable's routine starts the check and then waits, frame by frame, until it is done.
 * The store's answers come back through the listener, and the download's size and progress reach
 * the loadable on a later frame.
 */
#include "framework/services/update/in_app_update.h"

#include "framework/core/loadables/loadable_object.h"
#include "framework/core/loadables/loadable_queue.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/timing/next_frame_call.h"
#include "framework/services/update/app_update_plugin.h"

namespace nursery {

namespace {

/// Carries the store's answers over to the main thread.
class InAppUpdateAndroid final : public InAppUpdate::IPlatform,
                                 public IAppUpdateListener,
                                 public std::enable_shared_from_this<InAppUpdateAndroid> {
public:
    void CheckForUpdates(std::shared_ptr<InAppUpdateLoadable> loadable) override {
        // Stored before the check starts, because the bridge may answer within the call, as the
        // desktop's does.
        _loadable = std::move(loadable);
        AppUpdateBridge::Get().check(shared_from_this());
    }

    void onSkippedAppUpdate() override { _loadable->EndWait(); }

    void onBeginLoadAppUpdate(std::int64_t totalBytes) override {
        // The callback holds its own pointer, so the loadable outlives the wait for the next
        // frame.
        NextFrameCall::Add(Unowned([loadable = _loadable, totalBytes] { loadable->OnBeginLoadUpdate(totalBytes); }));
    }

    void onLoadProgressAppUpdated(std::int64_t loadedBytes) override {
        NextFrameCall::Add(
            Unowned([loadable = _loadable, loadedBytes] { loadable->OnLoadProgressChanged(loadedBytes); }));
    }

private:
    std::shared_ptr<InAppUpdateLoadable> _loadable;
};

}  // namespace

void InAppUpdate::Init() {
    LoadableQueue::AddLoadable(std::make_shared<InAppUpdateLoadable>(std::make_shared<InAppUpdateAndroid>()));
}

void InAppUpdateLoadable::OnBeginLoadUpdate(std::int64_t total) {
    totalBytes = total;
    _progress = 0;
}

void InAppUpdateLoadable::OnLoadProgressChanged(std::int64_t loadedBytes) {
    // Stays at 0 while the total is unknown, which avoids a division by zero. 50 of 200 bytes give
    // 0.25; without the casts, integer division would give 0.
    _progress =
        totalBytes > 0 ? static_cast<float>(static_cast<double>(loadedBytes) / static_cast<double>(totalBytes)) : 0;
    progressString = LoadableObject::BytesToString(loadedBytes, totalBytes);
}

Routine InAppUpdateLoadable::GetEnumerator() {
    // Taking the pointer out makes the check start only once. It also breaks a cycle of ownership,
    // since the platform side holds the loadable from `CheckForUpdates` on.
    if (const auto bridge = std::exchange(platform, nullptr)) {
        // After a failed start no answer may come, so the wait is ended here.
        if (!kSceneLoaderLog.Attempt("Check app version", [&] { bridge->CheckForUpdates(shared_from_this()); }))
            EndWait();
    }
    while (!isDone()) co_await NextFrame();
}

void InAppUpdateLoadable::Dispose() {
    // Without a platform, a routine that starts later makes no check.
    platform = nullptr;
    EndWait();
}

}  // namespace nursery
