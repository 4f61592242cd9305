#pragma once

#include "engine/ui/rect_transform.h"

namespace nursery {

/// Shows the interface below its object only within its image's shape, or without a sprite within its rectangle.
/// Touches are cut to the rectangle.
class Mask final : public UiComponent {
public:
    /// Show and touch only what is outside instead.
    bool isInverted = false;
    /// Whether the image that gives the shape is also drawn.
    bool showMaskGraphic = true;
};

}  // namespace nursery
