#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace nursery {

/// Finds active, enabled colliders, triggers included, where their objects are at this moment.
/// "Nearest first" is by z, and then by the distance from the place asked about to the middle of the collider.
class Physics2D {
public:
    static constexpr float kGravity = -9.81f;

    /// Every collider that holds the point, nearest first.
    static std::vector<Ref<Collider2D>> OverlapPointAll(Vec2 point, LayerMask layers = {});
    /// The first of those, or null.
    static Collider2D* OverlapPoint(Vec2 point, LayerMask layers = {});

    /// Every collider that overlaps a shape in the world, such as `Shape::Circle(center, radius)`, nearest first.
    static std::vector<Ref<Collider2D>> OverlapAll(const Shape& area, LayerMask layers = {});

    /// The first collider on the ray, or null. One that holds the origin counts, so the direction may be zero.
    static Collider2D* Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers = {});

    /// All of them, in the order in which they were enabled. Do not enable or disable any while walking it.
    static const std::vector<Collider2D*>& Colliders();

    /// One fixed step: moves the bodies, then tells the listeners. The frame loop calls it.
    static void Step();
};

}  // namespace nursery
