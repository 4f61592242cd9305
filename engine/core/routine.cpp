#include "engine/core/routine.h"

namespace nursery {

bool Routine::Step() {
    Resume();
    RethrowFailure();
    return !HasEnded();
}

void Routine::Resume() {
    while (!HasEnded()) {
        Routine& nested = _frame.promise()._nested;
        nested.Resume();
        if (!nested.HasEnded()) return;
        _frame.resume();
        // A routine that has just nested another goes round again, to give that one its first step.
        if (nested.HasEnded()) return;
    }
}

void Routine::RethrowFailure() {
    if (!_frame) return;
    if (const auto failure = std::exchange(_frame.promise()._failure, nullptr)) std::rethrow_exception(failure);
}

const Wait& Routine::CurrentWait() const {
    const promise_type& promise = _frame.promise();
    return promise._nested.HasEnded() ? promise._wait : promise._nested.CurrentWait();
}

Wait Routine::WaitFor(std::function<bool()> condition) {
    Wait wait;
    wait._condition = std::move(condition);
    return wait;
}

}  // namespace nursery
