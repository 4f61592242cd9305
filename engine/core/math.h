#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace nursery {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using IVec2 = glm::ivec2;

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Blends from `a` to `b`; `t` is clamped to 0..1.
template <class T>
T Lerp(T a, T b, float t) {
    return a + (b - a) * Clamp01(t);
}

/// Where `value` lies between `a` and `b`, as 0..1.
inline float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

/// One step of at most `maxStep` towards the target, never past it.
template <class T>
T MoveTowards(T from, T to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

/// The direction of a vector; zero for a zero vector.
template <class T>
T Normalized(T vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : T(0);
}

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    /// All of it, edges included.
    bool Contains(const Rect& r) const { return Contains(r.min) && Contains(r.max); }
    bool Overlaps(const Rect& r) const {
        return min.x <= r.max.x && r.min.x <= max.x && min.y <= r.max.y && r.min.y <= max.y;
    }
    Rect Union(const Rect& r) const { return {glm::min(min, r.min), glm::max(max, r.max)}; }
    Rect Intersection(const Rect& r) const { return {glm::max(min, r.min), glm::min(max, r.max)}; }
    bool operator==(const Rect&) const = default;
};

/// A 2D affine map: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    Vec2 ApplyToVector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
    /// The box around the mapped rectangle.
    Rect Apply(const Rect& rect) const {
        return Rect::Around(Apply(rect.Center()), glm::abs(x) * rect.Size().x + glm::abs(y) * rect.Size().y);
    }

    float Determinant() const { return x.x * y.y - x.y * y.x; }

    /// A map that flattens the plane has no inverse; then everything maps to the origin.
    Affine Inverse() const {
        const float determinant = Determinant();
        const float factor = std::isnormal(determinant) ? 1 / determinant : 0;
        Affine inverse{Vec2(y.y, -x.y) * factor, Vec2(-y.x, x.x) * factor};
        inverse.origin = -inverse.ApplyToVector(origin);
        return inverse;
    }

    Affine operator*(const Affine& inner) const {
        return {ApplyToVector(inner.x), ApplyToVector(inner.y), Apply(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};

}  // namespace nursery
