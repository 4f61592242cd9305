#include "engine/render/pixels.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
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

namespace {

/// For each pixel of a row or column `to` long, the pixels of one `from` long that it covers, and how much of each.
struct Cover {
    int first = 0;
    std::vector<float> shares;
};

std::vector<Cover> Covers(int from, int to) {
    const double step = static_cast<double>(from) / to;
    std::vector<Cover> covers(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
        const double start = i * step;
        const double end = std::min(start + step, static_cast<double>(from));
        Cover& cover = covers[static_cast<std::size_t>(i)];
        cover.first = static_cast<int>(start);
        for (int source = cover.first; source < end; ++source) {
            const double covered = std::min(end, source + 1.0) - std::max(start, static_cast<double>(source));
            cover.shares.push_back(static_cast<float>(covered / step));
        }
    }
    return covers;
}

constexpr std::size_t kChannels = 4;

/// Rounds half away from zero, as `std::lround`, whose library call took a third of the time of shrinking a page: the
/// launch shrinks the loading screen's in its second frame. Truncating a value that is not negative is its floor, and
/// what it leaves is exact.
std::uint8_t RoundedByte(float value) {
    const float clamped = std::clamp(value, 0.0f, 255.0f);
    const auto whole = static_cast<int>(clamped);
    return static_cast<std::uint8_t>(clamped - static_cast<float>(whole) >= 0.5f ? whole + 1 : whole);
}

/// Sets `sums` to the rows that `down` covers, each pixel's four channels in turn.
void AddRows(const Pixels& pixels, const Cover& down, std::vector<float>& sums) {
    std::ranges::fill(sums, 0.0f);
    for (std::size_t k = 0; k < down.shares.size(); ++k) {
        const float share = down.shares[k];
        const Color32* source = pixels.data.data() + (static_cast<std::size_t>(down.first) + k) * pixels.width;
        for (std::size_t x = 0; x < static_cast<std::size_t>(pixels.width); ++x) {
            float* sum = &sums[x * kChannels];
            sum[0] += share * source[x].r;
            sum[1] += share * source[x].g;
            sum[2] += share * source[x].b;
            sum[3] += share * source[x].a;
        }
    }
}

Color32 MeanAcross(const std::vector<float>& sums, const Cover& across) {
    std::array<float, kChannels> mean{};
    for (std::size_t k = 0; k < across.shares.size(); ++k) {
        const float* from = &sums[(static_cast<std::size_t>(across.first) + k) * kChannels];
        for (std::size_t channel = 0; channel < kChannels; ++channel) mean[channel] += across.shares[k] * from[channel];
    }
    return {RoundedByte(mean[0]), RoundedByte(mean[1]), RoundedByte(mean[2]), RoundedByte(mean[3])};
}

}  // namespace

Pixels Shrunk(const Pixels& pixels, int width, int height) {
    width = std::clamp(width, 1, pixels.width);
    height = std::clamp(height, 1, pixels.height);
    const std::vector<Cover> columns = Covers(pixels.width, width);
    const std::vector<Cover> rows = Covers(pixels.height, height);
    Pixels shrunk(width, height);
    // First the rows that each new row covers, summed into one of the old width; then across.
    std::vector<float> sums(static_cast<std::size_t>(pixels.width) * kChannels);
    for (int y = 0; y < height; ++y) {
        AddRows(pixels, rows[static_cast<std::size_t>(y)], sums);
        for (int x = 0; x < width; ++x) shrunk.At(x, y) = MeanAcross(sums, columns[static_cast<std::size_t>(x)]);
    }
    return shrunk;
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
