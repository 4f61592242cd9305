#pragma once

#include "framework/core/utils/enum_names.h"

namespace nursery {

/// The state of the baby in the older bedroom.
enum class MolloStan {
    Sleep = 0,
    FallsAsleep = 20,
    Tired = 40,
    Calm = 60,
    Zinger = 80,
    VeryZinger = 100,
    GoodNipple = 120,
    AfterMobil = 122,
    AfterSharmanka = 123,
    Mobil = 125,
    AfterBedkover = 126,
    AfterMobilDay = 127,
    Сradle = 128,  ///< Its first letter is Cyrillic, also in saved games.
    None = 129,
    AfterHradle = 130,
    AfterNippleDay = 131,
    SadNipple = 140,
    Poo = 160,
};
NURSERY_ENUM_NAMES(MolloStan, Sleep, FallsAsleep, Tired, Calm, Zinger, VeryZinger, GoodNipple, AfterMobil,
                   AfterSharmanka, Mobil, AfterBedkover, AfterMobilDay, Сradle, None, AfterHradle, AfterNippleDay,
                   SadNipple, Poo)

}  // namespace nursery
