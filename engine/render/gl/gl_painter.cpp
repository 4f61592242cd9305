/*
 * Turns shapes placed in the world into clip-space vertices with premultiplied colours, gathers
 * them in runs by texture, and draws each run with one GL call. The view in force when a shape
 * arrives places it, and covers may drop or trim it before it joins a run. Drawing is thus
 * delayed, so whatever changes the program, the stencil or the scissor must first deal with the
 * waiting runs, or they would be drawn under the wrong state. A frame goes from `BeginFrame`
 * through `SetView` and the shapes to `EndFrame`, and only then can `ReadFrame` see all of it.
 */
#include "engine/render/gl/gl_painter.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/erase_mask.h"
#include "engine/render/gl/clipped_area.h"

namespace nursery::gl {
namespace {

constexpr Color kBarColor = Color::Hex(0x4a3340);
/// What a frame may spend freeing the textures that were let go; a scene change lets go of dozens at once.
constexpr auto kDeletingBudget = std::chrono::milliseconds(2);

/// Beyond this, one bilinear sample skips texels and edges start to sparkle.
constexpr float kMostTexelsPerPixel = 2;

// Takes 0 to 1 only. It rounds, so 0.5 gives 128.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(value * 255));
}

/// Clamped to 0..1; not a number counts as 0.
float Saturated(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

// Judges by the box round the corners, so a turned quad just off the view may still be drawn.
// Touching the edge counts as in view.
bool IsOutside(const Quad& quad, const Rect& view) {
    Vec2 low = quad[0].position;
    Vec2 high = low;
    for (const Vertex& corner : quad) {
        low = glm::min(low, corner.position);
        high = glm::max(high, corner.position);
    }
    return high.x < view.min.x || high.y < view.min.y || low.x > view.max.x || low.y > view.max.y;
}

/// How many texels a texture keeps each way.
class TexelsKept {
public:
    explicit TexelsKept(const Texture& texture) : _texels(Vec2(texture.Width(), texture.Height()) * texture.Detail()) {}

    /// Whether the texels between two corners of a shape are drawn at less than half their size.
    bool AreShrunk(const Vertex& from, const Vertex& to, float pixelsPerUnit) const {
        // Squared lengths spare the roots. With 300 texels over 1 unit at 100 pixels a unit, the
        // limit is 200, so they are shrunk.
        const Vec2 texels = (to.uv - from.uv) * _texels;
        const Vec2 limit = (to.position - from.position) * (pixelsPerUnit * kMostTexelsPerPixel);
        return glm::dot(texels, texels) > glm::dot(limit, limit);
    }

private:
    Vec2 _texels;
};

/// Of the triangles' parts within clip space, which spans the viewport 2 each way: in viewports.
double ViewportsCovered(std::span<const GpuVertex> triangles) {
    static const Rect kClipSpace{Vec2(-1), Vec2(1)};
    constexpr float kClipSpaceArea = 4;
    return ClippedArea(triangles, kClipSpace) / kClipSpaceArea;
}

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

void GlPainter::BeginFrame(IVec2 windowSize, const Rect& viewport, Color background) {
    _windowSize = windowSize;
    _viewport = viewport;
    _drawCalls = 0;
    _pixelsDrawn = 0;
    _covers.Clear();
    TextureName::DeleteReleased(std::chrono::steady_clock::now() + kDeletingBudget);
    // Also ends a scissor that the last frame left on, which would clip the clearing below.
    DropMasks();
    // The source is added as it is, because `ToGpu` has already multiplied the colours by their
    // alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Attribute attribute : {kPosition, kUv, kColor}) glEnableVertexAttribArray(attribute);

    const IVec2 corner(glm::round(viewport.min));
    const IVec2 size(glm::round(viewport.Size()));
    _viewportCorner = corner;
    _viewportSize = size;
    glViewport(corner.x, corner.y, size.x, size.y);
    // glClear heeds the scissor but not the viewport. So the whole window takes the bars' colour
    // first, then the scissor confines the background to the viewport.
    if (size != windowSize) {
        Clear(kBarColor);
        glScissor(corner.x, corner.y, size.x, size.y);
        glEnable(GL_SCISSOR_TEST);
    }
    Clear(background);
    glDisable(GL_SCISSOR_TEST);
}

// Maps the view's corners to -1 and 1: for a view from 0 to 10 the scale is 0.2 and the offset -1,
// so 5 lands on 0. The view must not be empty, since its size divides.
void GlPainter::SetView(const Rect& view) {
    _view = view;
    _clipScale = 2.0f / view.Size();
    _clipOffset = -1.0f - view.min * _clipScale;
    _pixelsPerUnit = _viewport.Size().y / view.Size().y;
}

void GlPainter::DropMasks() {
    Flush();
    _stencil.Reset();
    EndScissor();
    _isMasking = false;
    _isErasing = false;
    _plain.Use();
}

void GlPainter::EndFrame() {
    Flush();
}

Pixels GlPainter::ReadFrame() const {
    Pixels frame(_windowSize.x, _windowSize.y);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.data.data());
    // GL's rows start at the bottom, so they are swapped end for end. The middle row of an odd
    // height stays.
    for (int y = 0; y < frame.height / 2; ++y) {
        std::swap_ranges(&frame.At(0, y), &frame.At(0, y) + frame.width, &frame.At(0, frame.height - 1 - y));
    }
    for (Color32& pixel : frame.data) pixel.a = 255;
    return frame;
}

void GlPainter::DrawQuad(Texture* texture, const Quad& quad) {
    // A closed panel's items would each cost a change of texture.
    if (IsOutside(quad, _view)) return;
    const std::array corners{ToGpu(quad[0]), ToGpu(quad[1]), ToGpu(quad[2]), ToGpu(quad[3])};
    const Rect box = BoxOf(corners);
    _triangles.clear();
    if (MayCut()) {
        if (_covers.Hide(box)) return;
        // Covers side by side may hide all of it between them.
        if (_covers.AppendUncovered(corners, _triangles) && _triangles.empty()) return;
    }
    // Still empty means that nothing was cut: there are no covers, a mask is being drawn, or the
    // quad is not upright. `LoneRectangle` relies on this order of corners.
    if (_triangles.empty()) _triangles.assign({corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
    const TexelsKept kept(texture ? *texture : _white);
    WaitingRuns::Run& run = RunFor(texture, kept.AreShrunk(quad[0], quad[2], _pixelsPerUnit), box);
    run.vertices.insert(run.vertices.end(), _triangles.begin(), _triangles.end());
}

void GlPainter::DrawTriangles(Texture* texture, std::span<const Vertex> vertices) {
    // Leftover vertices that make no whole triangle are dropped: 8 become 6.
    vertices = vertices.first(vertices.size() / 3 * 3);
    if (vertices.empty()) return;
    _triangles.clear();
    for (const Vertex& vertex : vertices) _triangles.push_back(ToGpu(vertex));
    const Rect box = BoxOf(_triangles);
    if (MayCut() && _covers.Hide(box)) return;
    const TexelsKept kept(texture ? *texture : _white);
    bool isShrunk = false;
    for (std::size_t corner = 0; corner < vertices.size() && !isShrunk; corner += 3) {
        // One edge stands for each triangle, and a single shrunk one decides for the whole shape,
        // as a run has one setting.
        isShrunk = kept.AreShrunk(vertices[corner], vertices[corner + 1], _pixelsPerUnit);
    }
    WaitingRuns::Run& run = RunFor(texture, isShrunk, box);
    run.vertices.insert(run.vertices.end(), _triangles.begin(), _triangles.end());
}

void GlPainter::BeginMask() {
    Flush();
    _isMasking = true;
    _stencil.Open();
    _maskShape.Use();
}

// The mask's shape is normally still waiting here. As an outermost plain rectangle it is thrown
// away undrawn and becomes a scissor; otherwise it is flushed while the mask's program and the
// open stencil still apply.
void GlPainter::EndMask(Keep keep) {
    const bool mayScissor = keep == Keep::Inside && !_isScissored && _stencil.Depth() == 0;
    if (const auto box = mayScissor ? LoneRectangle() : std::nullopt) {
        _waiting.Clear();
        _stencil.Reset();
        glScissor(box->corner.x, box->corner.y, box->size.x, box->size.y);
        glEnable(GL_SCISSOR_TEST);
        _isScissored = true;
    } else {
        Flush();
        _stencil.Close(keep == Keep::Inside);
    }
    _isMasking = false;
    _plain.Use();
}

// The shapes waiting are still clipped by this mask, so they are drawn before it goes.
void GlPainter::PopMask() {
    Flush();
    // A scissor is only ever the outermost mask.
    if (_stencil.Depth() == 0 && _isScissored) return EndScissor();
    _stencil.Pop();
}

std::optional<ScissorBox> GlPainter::LoneRectangle() {
    const std::span<WaitingRuns::Run> runs = _waiting.Waiting();
    // The colour's alpha does not matter, since the mask's shader tests only the texel's.
    if (runs.size() != 1 || runs[0].texture != &_white) return std::nullopt;
    const std::vector<GpuVertex>& triangles = runs[0].vertices;
    // Two triangles of a quad, as `DrawQuad` makes them, whose corners are those of their box.
    constexpr std::size_t kQuad = 6;
    if (triangles.size() != kQuad) return std::nullopt;
    const Rect box = BoxOf(triangles);
    // Places 0, 1, 2 and 5 hold the quad's four corners; 3 and 4 repeat the diagonal's.
    if (!GoesRound({triangles[0], triangles[1], triangles[2], triangles[5]}, box)) return std::nullopt;
    return PixelsInside(box, _viewportCorner, _viewportSize);
}

void GlPainter::EndScissor() {
    // The flag is cleared as it is read, so a call without a scissor does nothing.
    if (!std::exchange(_isScissored, false)) return;
    glDisable(GL_SCISSOR_TEST);
}

void GlPainter::SetEraseMask(EraseMask* mask, const Rect& area) {
    Flush();
    _isErasing = mask != nullptr;
    if (mask == nullptr) return _plain.Use();
    glActiveTexture(GL_TEXTURE0 + kEraseUnit);
    mask->GetTexture().Bind(false);
    // Pictures are bound to the active unit, so it must be the picture's again before the next
    // run.
    glActiveTexture(GL_TEXTURE0 + kPictureUnit);

    // Maps the area's top left to 0, 0 in the mask's texture and its bottom right to 1, 1, by the
    // view in force now. The y scale is negative, as clip space points up.
    const Vec2 topLeft = ToClip({area.min.x, area.max.y});
    const Vec2 scale = 1.0f / (ToClip({area.max.x, area.min.y}) - topLeft);
    const float alpha = Saturated(mask->alpha);
    const bool erases = mask->mode == EraseMask::Mode::Erase;
    _erased.Use();
    _erased.Set("eraseScale", scale.x, scale.y);
    _erased.Set("eraseOffset", -topLeft.x * scale.x, -topLeft.y * scale.y);
    // With alpha 0.8, erasing sends 0.8 and 0, so a half-rubbed pixel keeps 0.4; revealing swaps
    // the two.
    _erased.Set("untouchedAndRubbed", erases ? alpha : 0, erases ? 0 : alpha);
}

void GlPainter::AddCover(const Rect& box, const void* who, const void* holder) {
    // Stored in clip space, so a later `SetView` does not move it.
    _covers.Add({ToClip(box.min), ToClip(box.max)}, who, holder);
}

GpuVertex GlPainter::ToGpu(const Vertex& vertex) const {
    const Color& color = vertex.color;
    const float alpha = Saturated(color.a);
    const auto premultiplied = [alpha](float channel) { return ToByte(Saturated(channel) * alpha); };
    return {ToClip(vertex.position),
            vertex.uv,
            {premultiplied(color.r), premultiplied(color.g), premultiplied(color.b), ToByte(alpha)}};
}

WaitingRuns::Run& GlPainter::RunFor(Texture* texture, bool isShrunk, const Rect& box) {
    // Must come before `Take`, since flushing empties the runs and the returned one is about to be
    // filled.
    if (_waiting.IsFull()) Flush();
    return _waiting.Take(texture ? texture : &_white, isShrunk, box);
}

// At full alpha blending would give the source itself, so it can be switched off. One vertex at
// 254 keeps it on.
bool GlPainter::HidesWhatIsBehind(const WaitingRuns::Run& run) const {
    return run.texture->isOpaque && !_isErasing &&
           std::ranges::all_of(run.vertices, [](const GpuVertex& vertex) { return vertex.color.a == UINT8_MAX; });
}

void GlPainter::Flush() {
    for (const WaitingRuns::Run& run : _waiting.Waiting()) DrawRun(run);
    _waiting.Clear();
}

void GlPainter::DrawRun(const WaitingRuns::Run& run) {
    run.texture->Bind(run.isShrunk);
    (HidesWhatIsBehind(run) ? glDisable : glEnable)(GL_BLEND);
    const GpuVertex& first = run.vertices.front();
    // GL is given addresses in the run's own vector, which must stay put until glDrawArrays has
    // read it. A run must not be empty here.
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.uv);
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.color);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(run.vertices.size()));
    ++_drawCalls;
    // Half of a 1000 by 500 viewport adds 250000; overlapping triangles count twice.
    _pixelsDrawn += ViewportsCovered(run.vertices) * (_viewport.Size().x * _viewport.Size().y);
}

}  // namespace nursery::gl
