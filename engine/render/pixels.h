#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace nursery {

/// One pixel, a byte a channel.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Color32&) const = default;
};

/// A picture in memory: top row first, colours premultiplied by alpha.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<Color32> data;

    Pixels() = default;
    Pixels(int columns, int rows, Color32 fill = {})
        : width(columns), height(rows), data(static_cast<std::size_t>(columns) * rows, fill) {}

    Color32& At(int x, int y) { return data[static_cast<std::size_t>(y) * width + x]; }
    Color32 At(int x, int y) const { return data[static_cast<std::size_t>(y) * width + x]; }

    bool operator==(const Pixels&) const = default;
};

Color32 Premultiplied(Color32 straight);

/// Half the size (rounded down, at least one pixel), each pixel the mean of four.
Pixels Halved(const Pixels& pixels);

/// Made smaller, each pixel the mean of those that it covers. The size is kept between one pixel and the old size.
Pixels Shrunk(const Pixels& pixels, int width, int height);

/// Reads an image file, its channels as they are stored. Safe on any thread.
/// Throws std::runtime_error, naming the file, when it is missing or damaged.
Pixels LoadPixels(const std::filesystem::path& file);

/// Throws std::runtime_error, naming the file, when it cannot be written.
void SavePng(const Pixels& pixels, const std::filesystem::path& file);

}  // namespace nursery
