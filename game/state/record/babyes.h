#pragma once

#include <algorithm>
#include <array>

#include "framework/core/utils/enum_names.h"

namespace nursery {

/// A member's name is also the baby's skin in "rigs/baby".
enum class Babyes { Tiba, Kitty, Puppy, Panda, Giraffe, Unicorn, None };
NURSERY_ENUM_NAMES(Babyes, Tiba, Kitty, Puppy, Panda, Giraffe, Unicorn, None)

inline constexpr int kBabyCount = 6;

inline constexpr std::array<Babyes, kBabyCount> kAllBabies{Babyes::Tiba,  Babyes::Kitty,   Babyes::Puppy,
                                                           Babyes::Panda, Babyes::Giraffe, Babyes::Unicorn};

/// The order of the babies in the save record, which is not that of the enumeration.
inline constexpr std::array<Babyes, kBabyCount> kBabiesBySlot{Babyes::Puppy, Babyes::Kitty,   Babyes::Tiba,
                                                              Babyes::Panda, Babyes::Giraffe, Babyes::Unicorn};

constexpr bool IsBaby(Babyes baby) {
    return baby >= Babyes::Tiba && baby <= Babyes::Unicorn;
}

/// The baby's index in the save record's arrays. What is no baby shares the last slot.
constexpr std::size_t SlotOf(Babyes baby) {
    return static_cast<std::size_t>(std::find(kBabiesBySlot.begin(), kBabiesBySlot.end() - 1, baby) -
                                    kBabiesBySlot.begin());
}

/// A value for each baby, in slot order. The save record stores it as six fields, each under its own name.
template <class T>
struct PerBaby {
    static PerBaby All(const T& value) {
        PerBaby all;
        all.slots.fill(value);
        return all;
    }

    T& operator[](Babyes baby) { return slots[SlotOf(baby)]; }
    const T& operator[](Babyes baby) const { return slots[SlotOf(baby)]; }
    bool operator==(const PerBaby&) const = default;

    std::array<T, kBabyCount> slots{};
};

}  // namespace nursery
