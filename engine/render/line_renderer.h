#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace nursery {

/// A smooth-edged line through points, with round ends. Its colour runs from start to end, times the renderer's own.
class LineRenderer final : public Renderer {
public:
    std::vector<Vec2> points;
    bool usesWorldSpace = true;  ///< If not, the points move with the object.
    float width = 0.1f;          ///< In world units.
    Color startColor;
    Color endColor;

    void SetColors(Color start, Color end) {
        startColor = start;
        endColor = end;
    }

    Rect Bounds() const override;
    void Draw(Painter& painter) override;

private:
    Vec2 WorldPoint(std::size_t index) const;
    /// From the point to the line's left edge.
    Vec2 Side(std::size_t index) const;
};

}  // namespace nursery
