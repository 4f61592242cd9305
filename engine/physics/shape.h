#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/convex_pieces.h"

namespace nursery {

/// An area of the plane: convex pieces, each grown by a radius. A circle is a single corner with a radius.
class Shape {
public:
    static constexpr size_t kMaxCorners = 8;

    static Shape Circle(Vec2 center, float radius);
    /// The outline may be concave and run either way round.
    static Shape Polygon(std::span<const Vec2> outline);
    static Shape Box(const Rect& box);

    /// Becomes `source` as the map shows it, reusing its own memory. A circle stays round and takes the larger scale.
    /// A map that flattens the plane leaves a shape that touches nothing.
    void AssignMapped(const Shape& source, const Affine& map);

    const std::vector<ConvexPiece>& Pieces() const { return _pieces; }
    float Radius() const { return _radius; }
    const Rect& Bounds() const { return _bounds; }
    bool HasArea() const { return _hasArea; }

    bool Contains(Vec2 point) const;
    bool Overlaps(const Shape& other) const;
    /// The share (0..1) of the way from `from` to `to` at which the shape is first met; 0 from inside it.
    std::optional<float> Cast(Vec2 from, Vec2 to) const;

private:
    bool Touches(std::span<const Vec2> corners, float radius) const;
    void Measure(Vec2 placeWhenEmpty);

    std::vector<ConvexPiece> _pieces;
    float _radius = 0;
    Rect _bounds;
    bool _hasArea = false;
};

}  // namespace nursery
