#pragma once

#include <cstdint>
#include <vector>

namespace nursery::bake {

/// Premultiplied.
struct Texel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
    bool operator==(const Texel&) const = default;
};

/// A rectangle of texels by its top left corner.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    Area Grown(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    bool operator==(const Area&) const = default;
};

struct Bitmap {
    Bitmap(int columns, int rows, Texel fill = {})
        : width(columns), height(rows), texels(static_cast<std::size_t>(columns) * rows, fill) {}

    Texel& At(int x, int y) { return texels[static_cast<std::size_t>(y) * width + x]; }
    const Texel& At(int x, int y) const { return texels[static_cast<std::size_t>(y) * width + x]; }

    /// The least area that holds every texel that is not clear; empty if there is none.
    Area Ink() const;

    /// What lies outside the bitmap comes out clear.
    Bitmap Cropped(const Area& area) const;

    bool operator==(const Bitmap&) const = default;

    int width;
    int height;
    std::vector<Texel> texels;
};

}  // namespace nursery::bake
