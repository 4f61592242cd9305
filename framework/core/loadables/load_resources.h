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

    float _loadPercent = 0;
    /// The share of the queue that lies before the loadable in hand.
    float _donePercent = 0;
    std::string _loadingMessage;
    Ref<ServiceMessage> _serviceMes;
};

}  // namespace nursery
