#pragma once

#include <string>

#include "engine/core/event.h"

namespace nursery {

/// Free play in the older rooms, where the child starts activities from the left panel in any order. It lets one run
/// at a time and holds one follow-up. In any other mode it does nothing.
class RandomGameAction final : public Object {
public:
    enum class Status {
        Action,     ///< An activity runs.
        EndEction,  ///< It has been asked to end.
        None,
    };

    /// Play has run out.
    Event<> EndAllGame;
    /// Set while an activity runs: how to cut it short when another is asked for. Empty for one that cannot be.
    Action EndGameAction;
    Action NextGameAction;
    /// The activity that was asked for last.
    std::string NameGame;
    Status CurentStatus = Status::None;

    /// Runs `action` now if nothing else runs and its button is held as chosen; otherwise makes it the follow-up.
    void StartMiniGame(std::string nameGame, Action action);
    /// The running activity has ended. After that many seconds the follow-up starts, or play has run out. A request
    /// in the meantime, for that activity too, becomes the follow-up.
    void EndMiniGame(float TimeWait);

private:
    void Run(const Action& action);
    void GoOn();

    /// The running activity has reported its end, and the follow-up is waited for.
    bool _hasEnded = false;
};

}  // namespace nursery
