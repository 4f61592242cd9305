#pragma once

#include <string>

#include "engine/core/ref.h"
#include "framework/core/loadables/loadable_queue.h"

namespace nursery {

class ServiceMessage;

/// One transition's pass through the queue.
class LoadableQueue::LoadResources {
public:
    static Routine Run();

private:
    LoadResources();

    /// Null when all are done.
    LoadablePtr TakeUpNext();
    Routine HandleLoadable(LoadablePtr loadable);
    void UpdateProgress(float progress);
    void ShowBytes(const std::string& bytes);

    /// The progress last reported.
    float load_percent = 0;
    /// Shown after the byte count of a download.
    std::string loading_message;
    /// The download message while it is shown.
    Ref<ServiceMessage> service_mes;
    /// The share of the queue that lies before the loadable in hand.
    float done_percent = 0;
};

}  // namespace nursery
