/*
 * Builds areas from convex pieces with a radius and tests them through Box2D's distance and cast
 * functions. The factories and `AssignMapped` end in `Measure`, which sets the bounds and whether
 * there is an area; the tests use both to turn away cheap misses before they go through the
 * pieces.
 */
#include "engine/physics/shape.h"

#include <box2d/b2_distance.h>

#include <array>

namespace nursery {
namespace {

// Closes the seams between the pieces of one polygon.
constexpr float kTouchingDistance = 0.001f;

static_assert(Shape::kMaxCorners == b2_maxPolygonVertices);

/// A convex piece in the form that Box2D's distance tests take.
class Proxy {
public:
    Proxy(std::span<const Vec2> corners, float radius) {
        for (size_t i = 0; i < corners.size(); ++i) _corners[i].Set(corners[i].x, corners[i].y);
        _proxy.Set(_corners.data(), static_cast<int>(corners.size()), radius);
    }
    // Box2D's proxy keeps a pointer to the corners, here into this object's own array. A copy
    // would point into the array of the original.
    Proxy(const Proxy&) = delete;

    template <class Input>
    Input PairedWith(const Proxy& other) const {
        Input input{};
        input.proxyA = _proxy;
        input.proxyB = other._proxy;
        // Both sets of corners are already in the same space, so neither needs moving.
        input.transformA.SetIdentity();
        input.transformB.SetIdentity();
        return input;
    }

private:
    std::array<b2Vec2, Shape::kMaxCorners> _corners;
    b2DistanceProxy _proxy;
};

float Distance(const Proxy& a, const Proxy& b) {
    auto input = a.PairedWith<b2DistanceInput>(b);
    // Measures between the grown outlines, so shapes that overlap give 0.
    input.useRadii = true;
    // The cache must start empty, as there is no earlier result to go on from.
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance;
}

}  // namespace

// A radius of zero or less gives no piece and so no area, but the bounds still sit at the centre.
Shape Shape::Circle(Vec2 center, float radius) {
    Shape shape;
    if (radius > 0) shape._pieces = {ConvexPiece{center}};
    shape._radius = radius;
    shape.Measure(center);
    return shape;
}

Shape Shape::Polygon(std::span<const Vec2> outline) {
    Shape shape;
    shape._pieces = CutIntoConvexPieces(outline, kMaxCorners);
    shape.Measure(Vec2(0));
    return shape;
}

Shape Shape::Box(const Rect& box) {
    return Polygon(std::array{box.min, Vec2(box.max.x, box.min.y), box.max, Vec2(box.min.x, box.max.y)});
}

void Shape::AssignMapped(const Shape& source, const Affine& map) {
    _pieces = source._pieces;
    for (ConvexPiece& piece : _pieces) {
        for (Vec2& corner : piece) corner = map.Apply(corner);
    }
    // A map that scales x by 2 and y by 3 turns a radius of 0.5 into 1.5.
    _radius = source._radius * std::max(glm::length(map.x), glm::length(map.y));
    Measure(map.origin);
    // A determinant that is zero, vanishingly small, infinite or not a number takes the area away,
    // as does an origin that is not finite.
    _hasArea = _hasArea && std::isnormal(map.Determinant()) && std::isfinite(map.origin.x + map.origin.y);
}

void Shape::Measure(Vec2 placeWhenEmpty) {
    _hasArea = !_pieces.empty();
    // Starting from a real corner keeps the world's origin out of the bounds of a shape that lies
    // far from it.
    _bounds = Rect::Around(_hasArea ? _pieces[0][0] : placeWhenEmpty, Vec2(0));
    for (const ConvexPiece& piece : _pieces) {
        for (const Vec2& corner : piece) _bounds = _bounds.Union(Rect::Around(corner, Vec2(2 * _radius)));
    }
}

bool Shape::Touches(std::span<const Vec2> corners, float radius) const {
    const Proxy other(corners, radius);
    return std::ranges::any_of(
        _pieces, [&](const ConvexPiece& piece) { return Distance(Proxy(piece, _radius), other) < kTouchingDistance; });
}

bool Shape::Contains(Vec2 point) const {
    return _hasArea && _bounds.Contains(point) && Touches({&point, 1}, 0);
}

bool Shape::Overlaps(const Shape& other) const {
    if (!_bounds.Overlaps(other._bounds) || !_hasArea || !other._hasArea) return false;
    return std::ranges::any_of(other._pieces, [&](const ConvexPiece& piece) { return Touches(piece, other._radius); });
}

std::optional<float> Shape::Cast(Vec2 from, Vec2 to) const {
    // A start inside is settled here, before the sweep. A ray of no length can hit in no other
    // way.
    if (Contains(from)) return 0.0f;
    if (!_hasArea || from == to) return std::nullopt;
    std::optional<float> nearest;
    const Proxy tip({&from, 1}, 0);
    for (const ConvexPiece& piece : _pieces) {
        const Proxy target(piece, _radius);
        auto input = target.PairedWith<b2ShapeCastInput>(tip);
        input.translationB.Set(to.x - from.x, to.y - from.y);
        b2ShapeCastOutput output;
        // The share is at most 1, so the first hit is kept as it is; after a 0.6, a piece met at
        // 0.4 replaces it.
        if (b2ShapeCast(&output, &input)) nearest = std::min(output.lambda, nearest.value_or(1.0f));
    }
    return nearest;
}

}  // namespace nursery
