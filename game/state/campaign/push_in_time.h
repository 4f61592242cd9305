#pragma once

#include "engine/scene/component.h"
#include "game/state/record/event_notif.h"

namespace nursery {

/// The day's schedule in the mode of timed events: six cares, each due at its hour by the device's clock. Its state is
/// in the save record, and it does nothing while `isActivePettoro` is off there.
class PushInTime final : public Component {
public:
    /// Set once an event that came due has waited out any change of scene.
    static inline bool isEventEnabled = false;

    /// Made on first use and kept across scenes.
    static PushInTime& instance();

    /// Lists the day's events afresh, unless the mode is on already.
    void StartPettoroGame();
    /// Rolls the schedule over on a new day, starts the pending event if it is due, or else finds the next one.
    void ChackEvent();
    /// The pending event and all that are due count as done.
    void EndEvent();
    /// Clears the schedule and destroys this.
    void EndGamePettoro();

private:
    void StartDueEvent(const EventNotif& event);
    Routine EnableAfterTransition();

    static inline Ref<PushInTime> _instance;
    /// At most one event is started in a run.
    bool isStart = false;
};

}  // namespace nursery
