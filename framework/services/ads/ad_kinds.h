/*
 * Names the ad formats and banner places, and ties each format to its enabling flag.
 */
#pragma once

#include "framework/core/ads/ad_type_flags.h"

namespace nursery {

enum class AdKind { Banner, Interstitial, Rewarded };
NURSERY_ENUM_NAMES(AdKind, Banner, Interstitial, Rewarded)

/// The flag that enables that kind.
constexpr AdTypeFlags FlagOf(AdKind kind) {
    // The kind's place in the enum picks the bit: Banner 1, Interstitial 2, Rewarded 4. Reordering
    // AdKind would shift them.
    return static_cast<AdTypeFlags>(1 << static_cast<int>(kind));
}

enum class BannerPosition {
    TopCenter,
    TopLeft,
    TopRight,
    BottomCenter,
    BottomLeft,
    BottomRight,
    MiddleCenter,
    MiddleLeft,
    MiddleRight,
    Undefined
};
NURSERY_ENUM_NAMES(BannerPosition, TopCenter, TopLeft, TopRight, BottomCenter, BottomLeft, BottomRight, MiddleCenter,
                   MiddleLeft, MiddleRight, Undefined)

}  // namespace nursery
