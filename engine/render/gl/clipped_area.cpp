#include "engine/render/gl/clipped_area.h"

#include <cmath>

namespace nursery::gl {
namespace {

/// Room for a triangle cut by the four sides of a box: each side adds at most one corner.
constexpr std::size_t kMostCorners = 7;

struct Polygon {
    std::array<Vec2, kMostCorners> corners;
    std::size_t count = 0;

    void Add(Vec2 corner) { corners[count++] = corner; }
};

/// One side of the box: the points whose coordinate `axis` is at least (or at most) `limit`.
struct Side {
    int axis;
    float limit;
    bool keepsAbove;

    bool Keeps(Vec2 point) const { return keepsAbove ? point[axis] >= limit : point[axis] <= limit; }
    Vec2 Crossing(Vec2 from, Vec2 to) const {
        return from + (to - from) * ((limit - from[axis]) / (to[axis] - from[axis]));
    }
};

Polygon CutBy(const Polygon& polygon, const Side& side) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Vec2 from = polygon.corners[i];
        const Vec2 to = polygon.corners[(i + 1) % polygon.count];
        if (side.Keeps(to)) {
            if (!side.Keeps(from)) kept.Add(side.Crossing(from, to));
            kept.Add(to);
        } else if (side.Keeps(from)) {
            kept.Add(side.Crossing(from, to));
        }
    }
    return kept;
}

double Area(const Polygon& polygon) {
    double twice = 0;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Vec2 a = polygon.corners[i];
        const Vec2 b = polygon.corners[(i + 1) % polygon.count];
        twice += double(a.x) * b.y - double(b.x) * a.y;
    }
    return std::abs(twice) / 2;
}

}  // namespace

double ClippedArea(const std::array<Vec2, 3>& triangle, const Rect& box) {
    Polygon polygon;
    for (const Vec2& corner : triangle) polygon.Add(corner);
    const Side sides[]{{0, box.min.x, true}, {0, box.max.x, false}, {1, box.min.y, true}, {1, box.max.y, false}};
    for (const Side& side : sides) {
        // Wholly on the kept side: nothing to cut, which is the common case.
        bool isInside = true;
        for (std::size_t i = 0; i < polygon.count; ++i) isInside &= side.Keeps(polygon.corners[i]);
        if (!isInside) polygon = CutBy(polygon, side);
        if (polygon.count < 3) return 0;
    }
    return Area(polygon);
}

double ClippedArea(std::span<const GpuVertex> triangles, const Rect& box) {
    double area = 0;
    for (std::size_t corner = 0; corner + 2 < triangles.size(); corner += 3) {
        area += ClippedArea(
            {triangles[corner].position, triangles[corner + 1].position, triangles[corner + 2].position}, box);
    }
    return area;
}

}  // namespace nursery::gl
