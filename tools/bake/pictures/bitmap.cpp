/*
 * Finds and cuts out rectangles of texels, treating right and bottom edges as exclusive.
 */
#include "tools/bake/pictures/bitmap.h"

#include <algorithm>

namespace nursery::bake {

Area Bitmap::Ink() const {
    int left = width;
    int right = 0;
    int top = height;
    int bottom = 0;
    for (int y = 0; y < height; ++y) {
        int first = 0;
        int end = width;
        while (first < end && At(first, y).a == 0) ++first;
        while (first < end && At(end - 1, y).a == 0) --end;
        // A clear row leaves the bounds alone; if all are clear, left stays at width and right at
        // 0.
        if (first == end) continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    return left < right ? Area{left, top, right - left, bottom - top} : Area{};
}

Bitmap Bitmap::Cropped(const Area& area) const {
    Bitmap part(area.width, area.height);
    const int left = std::max(area.x, 0);
    // Zero or less when the area misses the bitmap sideways, which the loop checks before copying.
    const int count = std::min(area.x + area.width, width) - left;
    for (int y = std::max(area.y, 0); count > 0 && y < std::min(area.y + area.height, height); ++y) {
        // With an area that starts at x = -1, column 0 lands in column 1.
        std::copy_n(&At(left, y), count, &part.At(left - area.x, y - area.y));
    }
    return part;
}

}  // namespace nursery::bake
