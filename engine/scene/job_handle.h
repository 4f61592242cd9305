#pragma once

#include "engine/core/ref.h"

namespace nursery {

class Job;

/// Names a started routine or a timed invoke. An empty or stale handle is harmless. A routine can await one.
class JobHandle {
public:
    JobHandle() = default;
    explicit JobHandle(Ref<Job> job) : _job(job) {}

    bool IsRunning() const;
    bool IsDone() const { return !IsRunning(); }
    /// A routine stopped from inside itself runs on to its next wait.
    void Stop() const;

private:
    Ref<Job> _job;
};

using RoutineHandle = JobHandle;
using InvokeHandle = JobHandle;

}  // namespace nursery
