#pragma once

#include "engine/render/listed.h"
#include "engine/scene/component.h"

namespace nursery {

class Canvas;
class Painter;

/// Promises that the image on its object paints `opaque`, a rectangle of the object's own space, fully opaque, so
/// that what an overlay canvas draws beneath it there, and the world, is left out: on software GL every pixel drawn
/// costs, though covered. A panel's rounded corners and shadow are not opaque, so its rectangle stays inside them.
///
/// It holds only while the image is drawn whole, upright and at full alpha, outside any mask; otherwise everything
/// beneath is drawn as ever.
class Cover final : public Component, public Listed<Cover> {
public:
    explicit Cover(const Rect& opaque) : opaque(opaque) {}

    Rect opaque;
};

/// Tells the painter of the covers that the canvas will draw, before anything is drawn.
void AnnounceCovers(const Canvas& canvas, Painter& painter);

}  // namespace nursery
