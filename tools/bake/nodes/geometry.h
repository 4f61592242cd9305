#pragma once

#include <optional>

#include "engine/content/baked/art.h"
#include "tools/bake/svg/values.h"

/// Turns the SVG's transforms and marker shapes into the game's poses, points and colliders.
namespace nursery::bake {

/// The coordinates of a node: about the pivot of its element, y up, in lengths of so many pixels.
struct Space {
    Element owner;
    double pixelsPerLength = baked::kPixelsPerUnit;

    /// From the own coordinates of an element below the owner to pixels about the pivot, y still down.
    Matrix From(Element element) const { return PivotOf(owner).Inverse() * TransformUpTo(element, owner); }

    /// A point written on an element below the owner.
    baked::Point At(Element element, double x, double y) const;
};

/// Sets the position, rotation and scale that put an object's pivot where the SVG has it.
void SetPose(baked::Node& node, Element object, const Space& parent);

/// The middle of a `point` marker.
baked::Point CentreOf(Element marker, const Space& space);

/// The points of a `path` marker.
std::vector<baked::Point> PointsOf(Element marker, const Space& space);

/// The shape of a `hit` or `trigger` marker.
baked::Collider ColliderOf(Element marker, const Space& space);

/// The `frame` marker among an object's parts, if it has one.
std::optional<baked::Box> FrameAmong(const std::vector<Element>& parts, const Space& space);

}  // namespace nursery::bake
