#include "framework/core/startup/startup_hooks.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "framework/core/logging/catched_exception.h"
#include "framework/core/startup/awake_static.h"
#include "framework/core/timing/next_frame_call.h"

namespace nursery {

namespace {

struct Hook {
    std::string name;
    void (*run)();
};

std::vector<Hook>& HooksOf(StartupWave wave) {
    return Immortal<std::map<StartupWave, std::vector<Hook>>>()[wave];
}

}  // namespace

void StartupHooks::Add(StartupWave wave, std::string name, void (*hook)()) {
    HooksOf(wave).push_back({std::move(name), hook});
}

void StartupHooks::Run(StartupWave wave) {
    // Other threads can only queue, so the queue's host must be there before a hook starts any of them.
    NextFrameCall::CheckAgent();
    for (const Hook& hook : std::exchange(HooksOf(wave), {})) {
        try {
            hook.run();
        } catch (const AwakeStatic::SkipAwakeStatic& skip) {
            Log::Warning("{} is skipped {}", hook.name, skip.what());
        } catch (const std::exception& e) {
            Utils::LogException(e, hook.name);
        }
    }
}

}  // namespace nursery
