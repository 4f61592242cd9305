#pragma once

#include "engine/content/baked/art.h"
#include "tools/bake/svg/elements.h"

namespace nursery::bake {

/// Reads the canvas kind and the anchors of an interface element, and the text and its rectangle if it is one.
baked::Widget WidgetOf(Element element);

/// Reads `data-slice`, in world units.
baked::Borders SliceOf(Element element);

}  // namespace nursery::bake
