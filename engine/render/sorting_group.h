#pragma once

#include <optional>

#include "engine/render/renderer.h"

namespace nursery {

/// While enabled, makes the renderers on and below its object draw as one: their own orders count only among
/// themselves, and the group takes its place among the rest by this order and its own z. Groups nest.
class SortingGroup final : public Component, public Listed<SortingGroup> {
public:
    int sortingOrder = 0;

    /// For the members that have none of their own.
    MaskInteraction maskInteraction = MaskInteraction::None;
};

/// Gives the renderers and groups on and below its object one sorting order in place of their own. The nearest one
/// above them counts, if it is within their group. It is how a bone's depth reaches all that hangs on the bone.
class SortingDepth final : public Component, public Listed<SortingDepth> {
public:
    /// While empty, it has no say.
    std::optional<int> order;
};

/// The order by which an object sorts in the whole scene: that of its outermost group, else that of its own renderer
/// or the nearest one above it, else 0.
int SortingOrderOf(const SceneObject& object);

}  // namespace nursery
