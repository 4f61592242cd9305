#include "engine/render/gl/scissor_box.h"

#include <cmath>

namespace nursery::gl {
namespace {

/// Further than this from a centre, an edge is on one side of it however GL rounds it to its grid.
constexpr double kSafeDistance = 1.0 / 64;

struct Span {
    int first;
    int end;  ///< One past the last.
};

bool IsNearCentre(double edge) {
    const double beyond = edge - 0.5 - std::floor(edge - 0.5);
    return beyond < kSafeDistance || beyond > 1 - kSafeDistance;
}

/// The pixels whose centres lie between two edges.
std::optional<Span> CentresBetween(double low, double high) {
    if (IsNearCentre(low) || IsNearCentre(high)) return std::nullopt;
    const int first = static_cast<int>(std::floor(low - 0.5)) + 1;
    const int end = static_cast<int>(std::floor(high - 0.5)) + 1;
    return Span{first, std::max(first, end)};
}

/// From clip space to the window's pixels along one axis.
double ToWindow(float clip, int corner, int size) {
    return corner + (double(clip) + 1) * size / 2;
}

}  // namespace

std::optional<ScissorBox> PixelsInside(const Rect& clipBox, IVec2 viewportCorner, IVec2 viewportSize) {
    const auto across = CentresBetween(ToWindow(clipBox.min.x, viewportCorner.x, viewportSize.x),
                                       ToWindow(clipBox.max.x, viewportCorner.x, viewportSize.x));
    const auto up = CentresBetween(ToWindow(clipBox.min.y, viewportCorner.y, viewportSize.y),
                                   ToWindow(clipBox.max.y, viewportCorner.y, viewportSize.y));
    if (!across || !up) return std::nullopt;
    return ScissorBox{{across->first, up->first}, {across->end - across->first, up->end - up->first}};
}

}  // namespace nursery::gl
