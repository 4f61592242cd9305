#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "framework/services/scenes/scenes.h"
#include "game/state/needs/task.h"
#include "game/state/record/babyes.h"

namespace nursery {

struct BabyNeed {
    /// Served in its room, and not yet paid for by the hub.
    bool NeedSatisfied = false;
    nursery::Task Task = nursery::Task::None;
    Babyes Baby = Babyes::Tiba;
};

/// Keeps each baby's one open need in the preferences, as JSON under the baby's name.
class BabyNeedController {
public:
    /// Raised whenever a need has been marked as satisfied or not.
    static inline Event<> OnSetAllData;

    /// Nothing for a baby without a record. A text that is not a record is dropped with a warning.
    static std::optional<BabyNeed> Find(Babyes baby);
    static Task GetNeed(Babyes baby) { return Find(baby).value_or(BabyNeed()).Task; }
    static bool GetNeedSatisfied(Babyes baby) { return Find(baby).value_or(BabyNeed()).NeedSatisfied; }

    /// Replaces the baby's record with an unsatisfied one; `Task::None` clears the need.
    static void SetNeed(Babyes baby, Task task);
    /// Also makes the baby `CharacterSaver::prevBaby`. Does nothing for a baby without a record.
    static void SetNeedSatisfied(Babyes baby, bool needSatisfied);
    /// For a room that the baby leaves: its need is satisfied exactly when it is one of those that the room served.
    static void MarkServed(Babyes baby, const std::vector<Task>& served);

    /// The room that serves the need; `Scenes::None` for no need.
    static Scenes GetTargetScene(Task task);

    static void SetCurrentCharacter(Babyes baby);
    static Babyes GetCurrentCharacter();

private:
    /// Each need and the room that serves it.
    static constexpr std::array<std::pair<Task, Scenes>, 7> _scenes{{
        {Task::BedoomNight, Scenes::Bedroom},
        {Task::Diapers, Scenes::Diapers},
        {Task::KitchenBottle, Scenes::Kitchen},
        {Task::GameRoom, Scenes::GameRoom},
        {Task::KitchenPorrige, Scenes::Kitchen},
        {Task::BathRoom, Scenes::BathsRoom},
        {Task::BedRoomDay, Scenes::Bedroom},
    }};
};

}  // namespace nursery
