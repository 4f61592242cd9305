#pragma once

#include <chrono>
#include <future>

namespace nursery {

/// Whether work handed to another thread has finished, asked without waiting for it. `work` must hold some.
template <class T>
bool IsDone(const std::future<T>& work) {
    return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// Whether `work` holds work that another thread has not yet finished; one that holds none is not running.
template <class T>
bool IsRunning(const std::future<T>& work) {
    return work.valid() && !IsDone(work);
}

}  // namespace nursery
