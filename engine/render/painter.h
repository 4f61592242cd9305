#pragma once

#include <array>
#include <span>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace nursery {

class EraseMask;

struct Vertex {
    Vec2 position;  ///< In the units of the painter's view.
    Vec2 uv;        ///< 0 to 1 over the texture, from its top left.
    Color color;    ///< Multiplies the texture. Not premultiplied; clamped when drawn.
};

/// Corners in order round the edge, either way.
using Quad = std::array<Vertex, 4>;

/// What renderers draw with. Later shapes cover earlier ones; runs of one texture go to the GPU together.
/// A texture must live until the frame is drawn. Without one, a shape is its plain colour.
class Painter {
public:
    enum class Keep { Inside, Outside };

    virtual ~Painter() = default;

    /// The part of the plane that fills the screen: the camera's view of the world, or for overlays the screen's own
    /// pixels from the bottom left.
    virtual Rect View() const = 0;

    /// How many of the window's real pixels one unit of the view covers.
    virtual float PixelsPerUnit() const = 0;

    virtual void DrawQuad(Texture* texture, const Quad& quad) = 0;

    /// Three vertices a triangle.
    virtual void DrawTriangles(Texture* texture, std::span<const Vertex> vertices) = 0;

    /// What is drawn between `BeginMask` and `EndMask` is not shown: where its texture is at least half opaque, it is
    /// the mask's shape. From then until `PopMask`, only what lies inside (or outside) shows. Masks nest eight deep.
    virtual void BeginMask() = 0;
    virtual void EndMask(Keep keep) = 0;
    virtual void PopMask() = 0;

    /// Draws what follows through an erase mask that is spread over `area`; null ends that.
    virtual void SetEraseMask(EraseMask* mask, const Rect& area) = 0;

    /// Says that `who`, which `holder` draws later in this frame, paints that box of the view fully opaque, so that
    /// what is drawn before it there cannot show and may be left out. Masks are still drawn whole.
    virtual void AddCover(const Rect& /*box*/, const void* /*who*/, const void* /*holder*/) {}
    /// `who` is about to be drawn, or is a holder that has been: its covers hide nothing drawn from now on.
    virtual void PassCover(const void* /*who*/) {}

    /// A plain upright rectangle.
    void FillRect(const Rect& rect, Color color);
};

/// The upright `rect`, moved by `pose`, showing the part `uv` of a texture (whose `min` is its top left).
Quad MakeQuad(const Rect& rect, const Rect& uv, const Affine& pose, Color color);

}  // namespace nursery
