#pragma once

#include "engine/content/baked/art.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"

/// Interface is drawn for one shape of window. These find the anchored layout that looks like the drawing in that
/// shape, whichever shape the window has now.
namespace nursery {

/// A node's rectangle as drawn, about its pivot, and the edges of its parent that it keeps to.
struct DrawnRect {
    Rect rect;
    Rect anchors;
};

/// `parent` is the rectangle of the node's parent as drawn, and `sprite` what the node shows.
DrawnRect DrawnRectOf(const baked::Art& art, const baked::Node& node, const Sprite& sprite, const Rect& parent);

/// Sets anchors, pivot and size, and keeps the anchored position. Without anchors of its own, `drawn` leaves those
/// of the rectangle alone.
void Shape(RectTransform& rect, const DrawnRect& drawn, const Rect& parent);

/// Puts the pivot where `position` is in the parent as drawn.
void Place(RectTransform& rect, Vec2 position, const Rect& parent);

}  // namespace nursery
