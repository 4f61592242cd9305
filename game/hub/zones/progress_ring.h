#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/image.h"

namespace nursery::hub {

/// Draws the image on its object among the sprites, where no canvas would, so that it can fill up in the world.
class ProgressRing final : public Renderer {
public:
    Rect Bounds() const override { return Get<RectTransform>().WorldRect(); }
    void Draw(Painter& painter) override { Get<Image>().Draw(painter, transform().LocalToWorld(), color); }
};

}  // namespace nursery::hub
