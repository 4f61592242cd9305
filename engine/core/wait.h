#pragma once

#include <cstdint>
#include <functional>

namespace nursery {

/// The points of a frame at which routines go on.
enum class RoutinePhase { AfterUpdate, AfterFixedStep, EndOfFrame };

/// What a routine waits for: `co_await Seconds(1.5f);`. It counts from the moment it is made.
class Wait {
public:
    /// A wait for the next frame.
    Wait();

    bool IsOver(RoutinePhase phase) const;

private:
    friend Wait Seconds(float);
    friend Wait RealSeconds(float);
    friend Wait EndOfFrame();
    friend Wait FixedStep();
    friend class Routine;

    RoutinePhase _phase = RoutinePhase::AfterUpdate;
    std::int64_t _frame;
    double _deadline = 0;
    bool _isUnscaled = false;
    std::function<bool()> _condition;
};

inline Wait NextFrame() {
    return {};
}
/// Scaled time; 0 is one frame.
Wait Seconds(float seconds);
/// Unscaled time; 0 is one frame.
Wait RealSeconds(float seconds);
Wait EndOfFrame();
Wait FixedStep();

/// `co_await Until([this] { return _isReady; });` asks once a frame, and does not wait when it holds already.
template <class Condition>
struct Until {
    explicit Until(Condition given) : condition(std::move(given)) {}
    bool IsDone() const { return static_cast<bool>(condition()); }

    Condition condition;
};

}  // namespace nursery
