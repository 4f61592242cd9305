/*
 * Tries the centre of the box first and, if that fails, samples the box on a grid and looks for
 * the free sample with the most free rings about it. A sample must also pass the same close test
 * of nearby points as the centre did. Only the centre of the answer is tested that closely, so the
 * rest of the returned box may still hold blocked places.
 */
#include "engine/input/free_spot.h"

#include <array>

namespace nursery {
namespace {

/// Odd, so that the centre is a sample.
constexpr int kSamples = 13;
constexpr int kMiddle = kSamples / 2;
/// Callers round places to whole pixels.
constexpr float kMargin = 1.5f;

using Grid = std::array<std::array<bool, kSamples>, kSamples>;

bool IsFreeAround(Vec2 point, const std::function<bool(Vec2)>& isFree) {
    constexpr std::array<Vec2, 5> kOffsets{{{0, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};
    return std::all_of(kOffsets.begin(), kOffsets.end(), [&](Vec2 way) { return isFree(point + way * kMargin); });
}

/// How many rings of samples round one are all free.
int FreeRings(const Grid& grid, IVec2 at) {
    // The border counts as blocked. The middle sample (6, 6) starts at min(7, 7, 7, 7) = 7, which
    // leaves 6 rings if nothing nearer is blocked.
    int nearestBlocked = std::min({at.x + 1, at.y + 1, kSamples - at.x, kSamples - at.y});
    for (int x = 0; x < kSamples; ++x) {
        for (int y = 0; y < kSamples; ++y) {
            if (!grid[x][y])
                nearestBlocked = std::min(nearestBlocked, std::max(std::abs(x - at.x), std::abs(y - at.y)));
        }
    }
    return nearestBlocked - 1;
}

}  // namespace

std::optional<Rect> FindFreeSpot(const Rect& box, const std::function<bool(Vec2)>& isFree) {
    if (box.IsEmpty()) return std::nullopt;
    if (IsFreeAround(box.Center(), isFree)) return box;

    const Vec2 cell = box.Size() / static_cast<float>(kSamples);
    const auto placeOf = [&](int x, int y) { return box.min + (Vec2(x, y) + 0.5f) * cell; };
    Grid grid{};
    for (int x = 0; x < kSamples; ++x) {
        for (int y = 0; y < kSamples; ++y) grid[x][y] = isFree(placeOf(x, y));
    }

    std::optional<Rect> best;
    std::pair<int, int> bestScore;
    for (int x = 0; x < kSamples; ++x) {
        for (int y = 0; y < kSamples; ++y) {
            if (!grid[x][y]) continue;
            // Pairs compare the rings first; the negated distance from the middle only breaks
            // ties.
            const std::pair score(FreeRings(grid, {x, y}), -std::abs(x - kMiddle) - std::abs(y - kMiddle));
            // The score goes first because the closer test can cost five calls of `isFree`.
            if ((best && score <= bestScore) || !IsFreeAround(placeOf(x, y), isFree)) continue;
            bestScore = score;
            // Two rings give a square of 5 cells, six rings the full 13.
            best = Rect::Around(placeOf(x, y), cell * static_cast<float>(2 * score.first + 1));
        }
    }
    return best;
}

}  // namespace nursery
