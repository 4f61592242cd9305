/*
 * Gives each ad format its own bit, so that sets join with `|` and overlap with `&`: Small |
 * Rewarded is 5, and 5 & 6 leaves Rewarded.
 */
#pragma once

#include "framework/core/utils/enum_names.h"

namespace nursery {

/// A set of ad formats.
enum class AdTypeFlags { None = 0, Small = 1, Interstitial = 2, Rewarded = 4, Everything = 7 };
NURSERY_ENUM_NAMES(AdTypeFlags, None, Small, Interstitial, Rewarded, Everything)

constexpr AdTypeFlags operator|(AdTypeFlags a, AdTypeFlags b) {
    // A scoped enumeration has no bitwise operators of its own.
    return static_cast<AdTypeFlags>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr AdTypeFlags operator&(AdTypeFlags a, AdTypeFlags b) {
    return static_cast<AdTypeFlags>(static_cast<int>(a) & static_cast<int>(b));
}

}  // namespace nursery
