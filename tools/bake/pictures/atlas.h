#pragma once

#include <vector>

#include "tools/bake/pictures/bitmap.h"

namespace nursery::bake {

inline constexpr int kPageSize = 2048;
inline constexpr int kLargestTexture = 4096;

/// Each bitmap's edge is repeated this far around it, so that filtering never reaches a neighbour, even when shrunk.
inline constexpr int kPadding = 4;

struct Atlas {
    struct Place {
        int page = 0;
        int x = 0;
        int y = 0;
    };

    std::vector<Bitmap> pages;  ///< Little larger than what they hold.
    std::vector<Place> places;  ///< One for each bitmap.
};

/// Pages are at most `pageSide` wide and high. A bitmap larger than that gets a texture to itself.
Atlas Pack(const std::vector<Bitmap>& bitmaps, int pageSide);

}  // namespace nursery::bake
