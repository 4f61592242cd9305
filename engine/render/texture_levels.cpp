/*
 * Turns a source's pixels into a chain of levels and feeds that chain to a GL texture in bands of
 * rows. `DecodeLevels` touches no GL, so it can run ahead on another thread. `Reserve` must then
 * come before the first `SendBand`, as it settles how many levels there are and sets the cursor of
 * level and row that each band moves on.
 */
#include "engine/render/texture_levels.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

namespace nursery {
namespace {

/// Texels sent at a time: small enough that an upload overruns its deadline by a fraction of a millisecond.
constexpr std::size_t kTexelsPerBand = std::size_t(1) << 17;

}  // namespace

bool LevelsToSend::Reserve(gl::TextureName& name) {
    if (!gl::CanShrink(levels.front().width, levels.front().height)) levels.resize(1);
    name.Reserve(levels);
    level = 0;
    row = 0;
    return levels.size() > 1;
}

void LevelsToSend::SendBand(gl::TextureName& name) {
    const Pixels& pixels = levels[level];
    // A picture 2048 wide goes 64 rows at a time; one wider than a band still goes a row at a
    // time, and the last band is cut to the rows left.
    const int rows = std::clamp(static_cast<int>(kTexelsPerBand) / pixels.width, 1, pixels.height - row);
    const auto band =
        std::span(pixels.data)
            .subspan(static_cast<std::size_t>(row) * pixels.width, static_cast<std::size_t>(rows) * pixels.width);
    name.Bind(false);
    name.WriteRows(row, pixels.width, band, static_cast<int>(level));
    row += rows;
    if (row < pixels.height) return;
    row = 0;
    // Emptying the list is what `IsSent` reads as done, and it frees the pixels.
    if (++level == levels.size()) levels.clear();
}

bool LevelsToSend::SendUntil(gl::TextureName& name, std::chrono::steady_clock::time_point deadline) {
    if (IsSent()) return true;
    do SendBand(name);
    while (!IsSent() && std::chrono::steady_clock::now() < deadline);
    return IsSent();
}

std::vector<Pixels> DecodeLevels(const std::function<Pixels()>& source, int width, int height, float detail,
                                 bool withHalvings) {
    Pixels full = source();
    const auto count = static_cast<std::size_t>(width) * height;
    if (count == 0 || full.width != width || full.height != height || full.data.size() != count) {
        throw std::runtime_error("its pixels are not of the size promised");
    }
    if (detail < 1) full = Shrunk(full, KeptTexels(width, detail), KeptTexels(height, detail));
    // Software GL takes a tenth of a second to make these itself, on the main thread.
    std::vector<Pixels> levels;
    levels.push_back(std::move(full));
    while (withHalvings && levels.back().data.size() > 1) levels.push_back(Halved(levels.back()));
    return levels;
}

// Rounds up, so that a positive share of a side never leaves zero texels: 5 at 0.5 keeps 3.
int KeptTexels(int length, float detail) {
    return static_cast<int>(std::ceil(static_cast<float>(length) * detail));
}

}  // namespace nursery
