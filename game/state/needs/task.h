#pragma once

#include "framework/core/utils/enum_names.h"

namespace nursery {

/// What a baby needs. The numbers are those of the campaign's steps and of `TasksNames`.
enum class Task {
    None = -1,
    BedoomNight,  ///< To be woken.
    Diapers,
    KitchenBottle,
    GameRoom,
    KitchenPorrige,
    BathRoom,
    BedRoomDay,  ///< To be put to sleep.
};
NURSERY_ENUM_NAMES(Task, None, BedoomNight, Diapers, KitchenBottle, GameRoom, KitchenPorrige, BathRoom, BedRoomDay)

}  // namespace nursery
