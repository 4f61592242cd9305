#pragma once

#include <array>
#include <string_view>

#include "game/state/record/babyes.h"

namespace nursery::hub {

/// How one baby of the older hub looks, cries and is given tasks. Indexed by `SlotOf`.
struct HubBabyLook {
    Babyes baby;
    std::string_view idleClip;
    std::string_view cryClip;
    std::string_view cryingSound;
    /// Rule A keeps the baby from a task that any baby had last; rule B only from those wished for now.
    bool drawsByRuleA;
};

inline constexpr std::array<HubBabyLook, kBabyCount> kHubBabies{{
    {Babyes::Puppy, "Idle_play_dog", "idele_Cry", "crying_Puppy", true},
    {Babyes::Kitty, "Idle_play_cat", "idele_Cry", "crying_Kitty", true},
    {Babyes::Tiba, "Idle_play", "idele_Cry", "crying_Tiba", true},
    {Babyes::Panda, "Idle_play", "Cry_idele", "crying_Panda", false},
    {Babyes::Giraffe, "Idle_play_jiraf", "idele_Cry", "crying_Giraffe", false},
    {Babyes::Unicorn, "Idle_play_ancore", "idele_Cry", "crying_Unicorn", false},
}};

inline constexpr std::string_view kSleepClip = "1_Sleep";

}  // namespace nursery::hub
