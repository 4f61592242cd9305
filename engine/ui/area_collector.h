#pragma once

#include "engine/input/ui_areas.h"
#include "engine/ui/canvas_walk.h"

namespace nursery {

/// Adds where on the screen some of a canvas's elements are, cut by their masks.
void CollectAreas(const Canvas& canvas, bool (*isWanted)(const UiElement&), UiAreas& areas);

/// Adds those that take touches.
void CollectTouchAreas(const Canvas& canvas, UiAreas& areas);

}  // namespace nursery
