#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/wait.h"

namespace nursery {

/// Work that spans frames, written as a coroutine and run by `Component::StartRoutine`. It can `co_await`:
///  - a `Wait` (`NextFrame()`, `Seconds(1)`, ...);
///  - another `Routine`, which runs nested and takes its first step at once;
///  - anything with `IsDone()` (a tween, a `RoutineHandle`, `Until`), or a pointer to such a thing (null is done).
/// Pass a routine its arguments by value, and never make a capturing lambda a routine: both would dangle.
class [[nodiscard]] Routine {
public:
    class promise_type;

    /// A routine that has already ended.
    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    /// Runs to the next wait, whether or not the last one is over, and tells whether the routine goes on.
    /// An exception that the routine lets out ends it and is thrown from here.
    bool Step();
    bool HasEnded() const { return !_frame || _frame.done(); }
    /// What it, or the routine nested in it, waits for. Only for a routine that has not ended.
    const Wait& CurrentWait() const;

private:
    using Frame = std::coroutine_handle<promise_type>;

    struct NestedAwaiter;
    template <class Work>
    struct WorkAwaiter;

    explicit Routine(Frame frame) : _frame(frame) {}

    void Resume();
    void RethrowFailure();
    static Wait WaitFor(std::function<bool()> condition);

    Frame _frame;
};

struct Routine::NestedAwaiter {
    Routine& nested;

    bool await_ready() const { return nested.HasEnded(); }
    void await_suspend(std::coroutine_handle<>) const {}
    void await_resume() const { Routine(std::move(nested)).RethrowFailure(); }
};

template <class Work>
struct Routine::WorkAwaiter {
    Work work;
    Wait& wait;

    bool await_ready() const {
        if constexpr (requires { work.IsDone(); }) {
            return work.IsDone();
        } else {
            return !work || work->IsDone();
        }
    }
    void await_suspend(std::coroutine_handle<>) {
        wait = WaitFor([this] { return await_ready(); });
    }
    void await_resume() const {}
};

class Routine::promise_type {
public:
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { _failure = std::current_exception(); }

    std::suspend_always await_transform(Wait wait) {
        _wait = std::move(wait);
        return {};
    }

    NestedAwaiter await_transform(Routine nested) {
        _nested = std::move(nested);
        return {_nested};
    }

    template <class Work>
    requires requires(const Work& work) { work.IsDone(); } || requires(const Work& work) {
        work->IsDone();
    }
    WorkAwaiter<Work> await_transform(Work work) { return {std::move(work), _wait}; }

private:
    friend class Routine;

    Wait _wait;
    Routine _nested;
    std::exception_ptr _failure;
};

}  // namespace nursery
