#include "engine/render/pixels.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/surface.h"

namespace nursery {

Color32 Premultiplied(Color32 straight) {
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * straight.a + 127) / 255); };
    return {scale(straight.r), scale(straight.g), scale(straight.b), straight.a};
}

Pixels Halved(const Pixels& pixels) {
    Pixels half(std::max(1, pixels.width / 2), std::max(1, pixels.height / 2));
    const int right = pixels.width > 1 ? 1 : 0;
    const int down = pixels.height > 1 ? 1 : 0;
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const Color32 a = pixels.At(2 * x, 2 * y), b = pixels.At(2 * x + right, 2 * y);
            const Color32 c = pixels.At(2 * x, 2 * y + down), d = pixels.At(2 * x + right, 2 * y + down);
            const auto mean = [&](std::uint8_t Color32::*channel) {
                return static_cast<std::uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
            };
            half.At(x, y) = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
        }
    }
    return half;
}

Pixels LoadPixels(const std::filesystem::path& file) {
    // The library loads its decoder on first use, which is not safe from two threads at once.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG);
    const Surface image(IMG_Load(file.c_str()));
    if (!image) throw std::runtime_error(fmt::format("Cannot read the picture {}: {}", file.string(), IMG_GetError()));
    return ToPixels(*image);
}

void SavePng(const Pixels& pixels, const std::filesystem::path& file) {
    const Surface image(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data.data()), pixels.width,
                                                           pixels.height, 32, pixels.width * sizeof(Color32),
                                                           SDL_PIXELFORMAT_RGBA32));
    if (!image || IMG_SavePNG(image.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write the picture {}: {}", file.string(), IMG_GetError()));
    }
}

}  // namespace nursery
