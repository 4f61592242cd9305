#include "engine/render/gl/covers.h"

#include <algorithm>
#include <optional>

namespace nursery::gl {
namespace {

/// Lays a rectangle's pieces around the part of it that `hole` hides: below and above it across the whole width,
/// then beside it.
void CutAround(const Rect& piece, const Rect& hole, std::vector<Rect>& pieces) {
    const Rect hidden = piece.Intersection(hole);
    if (hidden.IsEmpty()) return pieces.push_back(piece);
    const Rect around[] = {
        {piece.min, {piece.max.x, hidden.min.y}},
        {{piece.min.x, hidden.max.y}, piece.max},
        {{piece.min.x, hidden.min.y}, {hidden.min.x, hidden.max.y}},
        {{hidden.max.x, hidden.min.y}, {piece.max.x, hidden.max.y}},
    };
    for (const Rect& part : around) {
        if (!part.IsEmpty()) pieces.push_back(part);
    }
}

/// An upright quad: its corners, and where in its texture each of its own corners lies.
struct Upright {
    Rect box;
    Vec2 uvAtMin, uvAlongX, uvAlongY;  ///< At the bottom left, and on to the right and top edges.
    Color32 color;

    GpuVertex At(Vec2 position) const {
        const Vec2 share = (position - box.min) / box.Size();
        return {position, uvAtMin + uvAlongX * share.x + uvAlongY * share.y, color};
    }
};

/// Null unless the corners make an upright rectangle of one colour whose texture coordinates are those of a
/// parallelogram, as a sprite's are, so that the pieces read the texture as the whole would.
std::optional<Upright> AsUpright(const std::array<GpuVertex, 4>& corners) {
    const Rect box = BoxOf(corners);
    if (!GoesRound(corners, box)) return std::nullopt;
    // Going round, it has one at each corner of the box.
    const auto cornerAt = [&](Vec2 place) -> const GpuVertex& {
        return *std::ranges::find(corners, place, &GpuVertex::position);
    };
    const GpuVertex& low = cornerAt(box.min);
    const GpuVertex& right = cornerAt({box.max.x, box.min.y});
    const GpuVertex& top = cornerAt({box.min.x, box.max.y});
    const GpuVertex& high = cornerAt(box.max);
    if (!std::ranges::all_of(corners, [&](const GpuVertex& c) { return c.color == low.color; })) return std::nullopt;
    const Upright upright{box, low.uv, right.uv - low.uv, top.uv - low.uv, low.color};
    constexpr float kTolerance = 1e-6f;
    const Vec2 mismatch = glm::abs(upright.At(box.max).uv - high.uv);
    if (std::max(mismatch.x, mismatch.y) > kTolerance) return std::nullopt;
    return upright;
}

}  // namespace

void Covers::Add(const Rect& box, const void* who, const void* holder) {
    if (_covers.size() < kMostCovers && !box.IsEmpty()) _covers.push_back({box, who, holder});
}

void Covers::Pass(const void* who) {
    std::erase_if(_covers, [who](const Cover& cover) { return cover.who == who || cover.holder == who; });
}

bool Covers::Hide(const Rect& box) const {
    return std::ranges::any_of(_covers, [&](const Cover& cover) { return cover.box.Contains(box); });
}

bool Covers::AppendUncovered(const std::array<GpuVertex, 4>& corners, std::vector<GpuVertex>& triangles) const {
    const std::optional<Upright> quad = AsUpright(corners);
    if (!quad) return false;
    _pieces.assign(1, quad->box);
    for (const Cover& cover : _covers) {
        _cut.clear();
        for (const Rect& piece : _pieces) CutAround(piece, cover.box, _cut);
        std::swap(_pieces, _cut);
    }
    for (const Rect& piece : _pieces) {
        const GpuVertex low = quad->At(piece.min), right = quad->At({piece.max.x, piece.min.y});
        const GpuVertex high = quad->At(piece.max), top = quad->At({piece.min.x, piece.max.y});
        triangles.insert(triangles.end(), {low, right, high, low, high, top});
    }
    return true;
}

}  // namespace nursery::gl
