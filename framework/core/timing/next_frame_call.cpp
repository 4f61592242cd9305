#include "framework/core/timing/next_frame_call.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/immortal.h"
#include "engine/storage/preferences.h"
#include "framework/core/logging/catched_exception.h"
#include "framework/core/utils/editor_bridge.h"

namespace nursery {

namespace {

const std::thread::id kMainThread = std::this_thread::get_id();
constexpr std::int64_t kAnyFrame = -1;

struct Call {
    Action action;
    /// The frame that queued it. It must not run in that frame, even when the pass is still to come.
    std::int64_t frame;
};

struct Calls {
    std::recursive_mutex lock;
    std::vector<Call> queue;
    std::vector<Action> buffer;
    std::atomic<bool> pending = false;
};

void ComplainOfEmptyAction() {
    Log::Error("NextFrameCall Please remove call to empty Action");
}

/// True when the action is refused: an empty one, which is complained of on the main thread, or one that an editor
/// runs itself.
bool ValidateCall(const Action& action, bool isMainThread) {
    if (action.IsEmpty()) {
        isMainThread ? ComplainOfEmptyAction() : NextFrameCall::Add(&ComplainOfEmptyAction);
        return true;
    }
    return EditorBridge::DelayCallIfNotPlaying(action);
}

void TakeDueCalls(Calls& calls) {
    const std::lock_guard held(calls.lock);
    const auto isDue = [](const Call& call) { return call.frame < Time::FrameCount(); };
    for (Call& call : calls.queue) {
        if (isDue(call)) calls.buffer.push_back(std::move(call.action));
    }
    std::erase_if(calls.queue, isDue);
    calls.pending = !calls.queue.empty();
}

}  // namespace

void NextFrameCall::Add(Action action) {
    // The clock, the log and the scene belong to the main thread; any other only queues.
    const bool isMainThread = std::this_thread::get_id() == kMainThread;
    if (ValidateCall(action, isMainThread)) return;

    auto& calls = Immortal<Calls>();
    {
        const std::lock_guard held(calls.lock);
        calls.queue.push_back({std::move(action), isMainThread ? Time::FrameCount() : kAnyFrame});
        calls.pending = true;
    }
    if (isMainThread) CheckAgent();
}

void NextFrameCall::AddOneTimeCall(Action action) {
    const std::lock_guard held(Immortal<Calls>().lock);
    if (!Contains(action)) Add(std::move(action));
}

bool NextFrameCall::Contains(const Action& action) {
    auto& calls = Immortal<Calls>();
    const std::lock_guard held(calls.lock);
    return std::any_of(calls.queue.begin(), calls.queue.end(), [&](const Call& call) { return call.action == action; });
}

void NextFrameCall::SavePrefs() {
    AddOneTimeCall(&Preferences::Save);
}

void NextFrameCall::Update() {
    auto& calls = Immortal<Calls>();
    if (!calls.pending) return;
    TakeDueCalls(calls);
    for (const Action& action : calls.buffer) Utils::Attempt("NextFrameCall", action);
    calls.buffer.clear();
}

}  // namespace nursery
