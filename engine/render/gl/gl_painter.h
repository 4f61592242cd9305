#pragma once

#include <vector>

#include "engine/render/gl/covers.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/scissor_box.h"
#include "engine/render/gl/stencil_stack.h"
#include "engine/render/gl/waiting_runs.h"
#include "engine/render/painter.h"

namespace nursery::gl {

/// Paints with OpenGL ES 2. The context must be current whenever it is made or used.
///
/// A draw call takes one texture. Choosing among several in the shader was measured at three times the cost on
/// software GL, where a further call costs only microseconds. Shapes wait in runs until a mask, an erase mask or the
/// end of a pass changes how they are drawn, so that those from one texture that nothing between them covers go
/// together.
class GlPainter final : public Painter {
public:
    /// `viewport` is in the window's pixels from its bottom left. The bars around it take the darkest ink.
    void BeginFrame(IVec2 windowSize, const Rect& viewport, Color background);
    /// The world's rectangle that the shapes drawn from now on are placed in. Those waiting are already placed, on
    /// the screen, and may still share a run with later ones.
    void SetView(const Rect& view);
    /// Ends whatever masks are still open.
    void DropMasks();
    void EndFrame();

    /// Since `BeginFrame`.
    int DrawCalls() const { return _drawCalls; }
    /// Since `BeginFrame`: the window's pixels that its shapes covered, each as often as it was covered, masks' too.
    /// On software GL that is what a frame costs.
    double PixelsDrawn() const { return _pixelsDrawn; }
    /// The whole window, opaque.
    Pixels ReadFrame() const;

    Rect View() const override { return _view; }
    float PixelsPerUnit() const override { return _pixelsPerUnit; }
    void DrawQuad(Texture* texture, const Quad& quad) override;
    void DrawTriangles(Texture* texture, std::span<const Vertex> vertices) override;
    void BeginMask() override;
    void EndMask(Keep keep) override;
    void PopMask() override;
    void SetEraseMask(EraseMask* mask, const Rect& area) override;
    void AddCover(const Rect& box, const void* who, const void* holder) override;
    void PassCover(const void* who) override { _covers.Pass(who); }

private:
    GpuVertex ToGpu(const Vertex& vertex) const;
    Vec2 ToClip(Vec2 point) const { return point * _clipScale + _clipOffset; }
    /// The run that a shape from `texture` covering `box`, in clip space, joins.
    WaitingRuns::Run& RunFor(Texture* texture, bool isShrunk, const Rect& box);
    bool HidesWhatIsBehind(const WaitingRuns::Run& run) const;
    /// Whether the covers may leave out what they hide of shapes drawn now: not of a mask's shape, which clips what
    /// follows it.
    bool MayCut() const { return !_isMasking && !_covers.IsEmpty(); }
    /// The pixels that a mask's shape, waiting to be drawn, covers, when it is one upright plain rectangle: such a
    /// mask, the shelf of a panel, clips by GL's scissor, which costs nothing a pixel, and not by the stencil buffer.
    std::optional<ScissorBox> LoneRectangle();
    void EndScissor();
    /// Draws every run that waits.
    void Flush();
    void DrawRun(const WaitingRuns::Run& run);

    Program _plain{Program::Kind::Plain};
    Program _maskShape{Program::Kind::MaskShape};
    Program _erased{Program::Kind::Erased};
    Texture _white{Pixels(1, 1, {255, 255, 255, 255})};
    StencilStack _stencil;
    Covers _covers;

    IVec2 _windowSize{0};
    Rect _viewport;
    IVec2 _viewportCorner{0};  ///< As GL has it, in whole pixels.
    IVec2 _viewportSize{0};
    Rect _view;
    Vec2 _clipScale{1};
    Vec2 _clipOffset{0};
    float _pixelsPerUnit = 1;

    WaitingRuns _waiting;
    std::vector<GpuVertex> _triangles;  ///< Of one call, on their way to a run; kept to spare the next its memory.
    bool _isErasing = false;
    bool _isMasking = false;    ///< Between `BeginMask` and `EndMask`.
    bool _isScissored = false;  ///< The outermost mask is a scissor.
    int _drawCalls = 0;
    double _pixelsDrawn = 0;
};

}  // namespace nursery::gl
