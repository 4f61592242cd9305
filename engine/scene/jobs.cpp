/*
 * Keeps the routines and timed invokes of all components in two lists and runs one list per call.
 * A job refers to its owner without owning it, so it is over once the component is gone, its end
 * is marked, or, for a routine, the owner's epoch has moved on. Stopping only marks a job; the
 * next pass over its list frees it.
 */
#include "engine/scene/jobs.h"

#include "engine/core/clock.h"
#include "engine/core/immortal.h"
#include "engine/scene/component.h"

namespace nursery {

class Job : public Object {
public:
    explicit Job(Component& component) : owner(component) {}
    virtual bool IsRunning() const { return !isOver && owner; }

    Ref<Component> owner;
    bool isOver = false;
};

namespace {

class RoutineJob final : public Job {
public:
    RoutineJob(Component& component, Routine routine)
        : Job(component), _routine(std::move(routine)), _epoch(component.RoutineEpoch()) {}

    // A routine started at epoch 2 is over once `StopAllRoutines` makes it 3, while one started
    // after that holds 3 and runs.
    bool IsRunning() const override { return Job::IsRunning() && owner->RoutineEpoch() == _epoch; }

    void Step() {
        // A routine that throws ends just like one that has run out.
        if (!owner->Guarded("routine", [this] { _routine.Step(); }) || _routine.HasEnded()) isOver = true;
    }

    void StepIfDue(RoutinePhase phase) {
        bool isDue = false;
        if (!owner->Guarded("routine", [&] { isDue = _routine.CurrentWait().IsOver(phase); })) isOver = true;
        if (isDue) Step();
    }

private:
    Routine _routine;
    std::uint32_t _epoch;
};

class InvokeJob final : public Job {
public:
    InvokeJob(Component& component, Action action, float delay, std::optional<float> period)
        : Job(component), _action(std::move(action)), _due(Time::Now() + delay), _period(period) {}

    bool Matches(const Component& component, const Action& action) const {
        // An empty action matches every running invoke of the component, which is how
        // `CancelAllInvokes` works.
        return IsRunning() && owner.get() == &component && (action.IsEmpty() || action == _action);
    }

    void RunIfDue() {
        if (!Time::HasReached(Time::Now(), _due)) return;
        // Set before the action runs, so a one-shot invoke no longer counts as pending inside its
        // own action, and a repeating one that cancels itself there stays cancelled.
        isOver = !_period;
        // Counted from the last due time, not from now, so lateness does not add up: due at 1.0
        // with a period of 0.5 and run at 1.1, it is next due at 1.5.
        _due += _period.value_or(0);
        owner->Guarded("invoke", _action);
    }

private:
    Action _action;
    double _due;
    std::optional<float> _period;
};

struct JobLists {
    std::vector<std::unique_ptr<RoutineJob>> routines;
    std::vector<std::unique_ptr<InvokeJob>> invokes;
};

/// Visits the jobs that ran before the pass began, then frees those that are over.
template <class T, class Visit>
void RunPass(std::vector<std::unique_ptr<T>>& jobs, Visit visit) {
    // The visits may append jobs and so move the list's storage, hence the index and the count
    // taken beforehand.
    for (std::size_t i = 0, count = jobs.size(); i < count; ++i) {
        if (jobs[i]->IsRunning()) visit(*jobs[i]);
    }
    // Freed only once the list is whole again: a routine's locals may start jobs as they are destroyed.
    std::vector<std::unique_ptr<T>> ended;
    for (auto& job : jobs) {
        if (!job->IsRunning()) ended.push_back(std::move(job));
    }
    std::erase(jobs, nullptr);
}

}  // namespace

bool JobHandle::IsRunning() const {
    return _job && _job->IsRunning();
}

void JobHandle::Stop() const {
    if (_job) _job->isOver = true;
}

RoutineHandle Jobs::Start(Component& owner, Routine routine) {
    // Each job has its own allocation, so this reference holds even if the first step starts
    // further routines and the list grows.
    auto& job = *Immortal<JobLists>().routines.emplace_back(std::make_unique<RoutineJob>(owner, std::move(routine)));
    job.Step();
    return RoutineHandle(job);
}

InvokeHandle Jobs::Schedule(Component& owner, Action action, float delay, std::optional<float> period) {
    auto job = std::make_unique<InvokeJob>(owner, std::move(action), delay, period);
    return InvokeHandle(*Immortal<JobLists>().invokes.emplace_back(std::move(job)));
}

void Jobs::CancelInvokes(const Component& owner, const Action& action) {
    for (const auto& job : Immortal<JobLists>().invokes) {
        if (job->Matches(owner, action)) job->isOver = true;
    }
}

bool Jobs::IsInvoking(const Component& owner, const Action& action) {
    const auto& jobs = Immortal<JobLists>().invokes;
    return std::any_of(jobs.begin(), jobs.end(), [&](const auto& job) { return job->Matches(owner, action); });
}

void Jobs::RunInvokes() {
    RunPass(Immortal<JobLists>().invokes, [](InvokeJob& job) { job.RunIfDue(); });
}

void Jobs::RunRoutines(RoutinePhase phase) {
    RunPass(Immortal<JobLists>().routines, [phase](RoutineJob& job) { job.StepIfDue(phase); });
}

}  // namespace nursery
