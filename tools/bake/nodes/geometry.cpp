/*
 * Measures marker shapes and transforms in the coordinates of the node that owns them. Points go
 * through Space::At, which takes the owner's pivot as origin, divides pixels into lengths and
 * flips y. ColliderOf picks the simplest shape that still fits after the transforms, while SetPose
 * splits a matrix into position, rotation and scale and refuses one that they cannot express.
 */
#include "tools/bake/nodes/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nursery::bake {
namespace {

constexpr double kTolerance = 1e-4;
constexpr int kEllipseCorners = 16;

bool IsZero(double value) {
    return std::abs(value) < kTolerance;
}

// Counterclockwise from the lower left once y points up, unless a transform mirrors them. BoxOf
// relies on corners 0 and 2 being opposite.
std::vector<baked::Point> CornersOf(Element rect, const Space& space) {
    const double left = Number(rect, "x");
    const double top = Number(rect, "y");
    const double right = left + Number(rect, "width");
    const double bottom = top + Number(rect, "height");
    if (right <= left || bottom <= top) throw Mistake(rect, "a marker <rect> needs a width and a height");
    return {space.At(rect, left, bottom), space.At(rect, right, bottom), space.At(rect, right, top),
            space.At(rect, left, top)};
}

baked::Box BoxOf(Element rect, const Space& space) {
    const std::vector<baked::Point> corners = CornersOf(rect, space);
    // A mirror or half turn can swap the sides, so they are sorted to keep width and height
    // positive.
    const auto [left, right] = std::minmax(corners[0].x, corners[2].x);
    const auto [bottom, top] = std::minmax(corners[0].y, corners[2].y);
    return {left, bottom, right - left, top - bottom};
}

// Mirrors and half turns pass, but a quarter turn does not: ColliderOf makes such a rect a polygon
// and FrameAmong refuses it.
bool IsUprightRect(Element marker, const Space& space) {
    const Matrix m = space.From(marker);
    return Is(marker, "rect") && IsZero(m.xy) && IsZero(m.yx);
}

void SetEllipse(baked::Collider& collider, Element marker, const Space& space) {
    const double rx = Number(marker, Is(marker, "circle") ? "r" : "rx");
    const double ry = Number(marker, Is(marker, "circle") ? "r" : "ry");
    if (rx <= 0 || ry <= 0) throw Mistake(marker, "a round collider needs a radius");
    const Matrix m = space.From(marker);
    const double across = rx * std::hypot(m.xx, m.yx);
    // Uneven scaling can make an ellipse round: rx 10 and ry 20 under scale(2, 1) both come to 20
    // pixels, so the circle is 40 pixels across.
    if (IsZero(across - ry * std::hypot(m.xy, m.yy))) {
        const auto diameter = static_cast<float>(2 * across / space.pixelsPerLength);
        collider.shape = baked::Collider::Shape::Circle;
        collider.centre = CentreOf(marker, space);
        collider.size = {diameter, diameter};
        return;
    }
    // The shape stays the Polygon that ColliderOf set. The minus before the sine makes the corners
    // run counterclockwise once y is flipped.
    for (int corner = 0; corner < kEllipseCorners; ++corner) {
        const double angle = 2 * std::numbers::pi * corner / kEllipseCorners;
        collider.points.push_back(
            space.At(marker, Number(marker, "cx") + rx * std::cos(angle), Number(marker, "cy") - ry * std::sin(angle)));
    }
}

}  // namespace

baked::Point Space::At(Element element, double x, double y) const {
    return (Matrix::Scaling(1 / pixelsPerLength, -1 / pixelsPerLength) * From(element))(x, y);
}

void SetPose(baked::Node& node, Element object, const Space& parent) {
    const Matrix m = parent.From(object);
    double scaleX = std::hypot(m.xx, m.yx);
    const double determinant = m.xx * m.yy - m.xy * m.yx;
    // Testing scaleX first avoids a division by zero. The quotient is the scale along y, as the
    // determinant is the product of both scales.
    if (IsZero(scaleX) || IsZero(determinant / scaleX)) {
        throw Mistake(object, "a scale of 0 leaves nothing to bake; hide it with data-active=\"false\"");
    }
    // The dot product of the axes over the determinant is the cotangent of the angle between them,
    // 0 at a right angle. Dividing by 10 loosens the tolerance to 0.001.
    if (!IsZero((m.xx * m.xy + m.yx * m.yy) / determinant / 10)) {
        throw Mistake(object,
                      "an object cannot be skewed (or scaled unevenly after a turn); put that transform on "
                      "an unnamed group inside it");
    }
    // Of the two ways to mirror, take the one that turns less.
    if (determinant < 0 && m.xx < 0) scaleX = -scaleX;
    const Matrix pivot = PivotOf(object);
    node.position = parent.At(object, pivot.x0, pivot.y0);
    // Flipping y reverses a turn, so SVG's rotate(90) gives -90. Dividing by the signed scaleX
    // takes the mirror out: scale(-2, 3) is kept as that scale with no turn. Subtracting from 0.0
    // instead of negating avoids a rotation of -0.
    node.rotation = static_cast<float>(0.0 - std::atan2(m.yx / scaleX, m.xx / scaleX) * 180 / std::numbers::pi);
    node.scale = {static_cast<float>(scaleX), static_cast<float>(determinant / scaleX)};
}

baked::Point CentreOf(Element marker, const Space& space) {
    // One sum serves circles and rects, counting on attributes that the marker lacks to read as 0:
    // a circle contributes cx, a rect x + width / 2.
    return space.At(marker, Number(marker, "cx") + Number(marker, "x") + Number(marker, "width") / 2,
                    Number(marker, "cy") + Number(marker, "y") + Number(marker, "height") / 2);
}

std::vector<baked::Point> PointsOf(Element marker, const Space& space) {
    const std::vector<double> numbers = Numbers(marker, "points");
    if (numbers.empty() || numbers.size() % 2 != 0) {
        throw Mistake(marker, "this marker must be a <polyline> or <polygon> with points=\"x,y x,y ...\"");
    }
    std::vector<baked::Point> points;
    for (std::size_t i = 0; i < numbers.size(); i += 2) points.push_back(space.At(marker, numbers[i], numbers[i + 1]));
    return points;
}

baked::Collider ColliderOf(Element marker, const Space& space) {
    baked::Collider collider;
    collider.shape = baked::Collider::Shape::Polygon;
    collider.isTrigger = HasClass(marker, "trigger");
    if (IsUprightRect(marker, space)) {
        const baked::Box box = BoxOf(marker, space);
        collider.shape = baked::Collider::Shape::Box;
        collider.centre = CentreOf(marker, space);
        collider.size = {box.width, box.height};
    } else if (Is(marker, "rect")) {
        collider.points = CornersOf(marker, space);
    } else if (Is(marker, "circle") || Is(marker, "ellipse")) {
        SetEllipse(collider, marker, space);
    } else if (Is(marker, "polygon")) {
        collider.points = PointsOf(marker, space);
        if (collider.points.size() < 3) throw Mistake(marker, "a polygon collider needs three points");
    } else {
        throw Mistake(marker, "a collider is a <rect>, <circle>, <ellipse> or <polygon>");
    }
    return collider;
}

std::optional<baked::Box> FrameAmong(const std::vector<Element>& parts, const Space& space) {
    std::optional<baked::Box> frame;
    for (const Element part : parts) {
        if (!HasClass(part, "frame")) continue;
        if (frame) throw Mistake(part, "an object can have only one frame");
        if (!IsUprightRect(part, space)) throw Mistake(part, "a frame is an upright <rect>");
        frame = BoxOf(part, space);
    }
    return frame;
}

}  // namespace nursery::bake
