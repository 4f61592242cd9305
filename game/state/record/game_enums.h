#pragma once

#include "framework/core/utils/enum_names.h"

namespace nursery {

/// What a room reports as done. The numbers are those of the campaign's steps and of `Task`.
enum class TasksNames {
    TG_To_wake,
    TG_Change_the_diaper,
    TG_Feed_a_bottle,
    TG_To_play,
    TG_Feed_with_pap,
    TG_Preform_swimming,
    TG_Put_to_sleep,
};
NURSERY_ENUM_NAMES(TasksNames, TG_To_wake, TG_Change_the_diaper, TG_Feed_a_bottle, TG_To_play, TG_Feed_with_pap,
                   TG_Preform_swimming, TG_Put_to_sleep)

/// `Random` is free play, and `Pettoro` the mode of timed events.
enum class TypeGame { Campaign, Random, Pettoro };
NURSERY_ENUM_NAMES(TypeGame, Campaign, Random, Pettoro)

enum class Season { Day, Night, None };
NURSERY_ENUM_NAMES(Season, Day, Night, None)

/// The groups of goods.
enum class GameProductType {
    None,
    Blanket,
    Nipple,
    Mobile,
    HangingToy,
    Bib,
    Cookie,
    Pap,
    Mix,
    Juice,
    Beanbag,
    Puzzles,
    Diapers,
    Boot,
    PersonCostume,
    Shirt,
    Glasses,
    Hats,
    BathToy,
};
NURSERY_ENUM_NAMES(GameProductType, None, Blanket, Nipple, Mobile, HangingToy, Bib, Cookie, Pap, Mix, Juice, Beanbag,
                   Puzzles, Diapers, Boot, PersonCostume, Shirt, Glasses, Hats, BathToy)

}  // namespace nursery
