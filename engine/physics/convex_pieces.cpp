/*
 * Splits an outline into triangles by clipping ears, then grows pieces by merging triangles along
 * shared edges. `CutIntoConvexPieces` tidies the outline and turns it counter-clockwise first,
 * because the ear, join and convexity steps all read a left turn as an outward corner.
 */
#include "engine/physics/convex_pieces.h"

#include <algorithm>
#include <optional>

namespace nursery {
namespace {

using Ring = std::vector<Vec2>;

/// Positive where a walk from `a` through `b` to `c` turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

ConvexPiece CornerAt(const Ring& ring, size_t i) {
    return {ring[(i + ring.size() - 1) % ring.size()], ring[i], ring[(i + 1) % ring.size()]};
}

float TurnAt(const Ring& ring, size_t i) {
    const ConvexPiece corner = CornerAt(ring, i);
    return Turn(corner[0], corner[1], corner[2]);
}

// An ear turns left or runs straight, and its triangle holds no other ring point, border included.
// Points equal to one of its corners do not count, so a place the outline visits twice does not
// block itself.
bool IsEar(const Ring& ring, size_t i) {
    const ConvexPiece ear = CornerAt(ring, i);
    const auto intrudes = [&ear](Vec2 point) {
        return std::ranges::count(ear, point) == 0 && Turn(ear[0], ear[1], point) >= 0.0f &&
               Turn(ear[1], ear[2], point) >= 0.0f && Turn(ear[2], ear[0], point) >= 0.0f;
    };
    return TurnAt(ring, i) >= 0.0f && std::ranges::none_of(ring, intrudes);
}

std::vector<ConvexPiece> Triangulate(Ring ring) {
    std::vector<ConvexPiece> triangles;
    while (ring.size() >= 3) {
        // If no ear turns up, the last corner is taken untested. Each pass thus removes one
        // corner, and the loop ends even for an outline that crosses itself.
        size_t ear = 0;
        while (ear + 1 < ring.size() && !IsEar(ring, ear)) ++ear;
        if (TurnAt(ring, ear) > 0.0f) triangles.push_back(CornerAt(ring, ear));
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

bool IsConvex(const Ring& ring) {
    for (size_t i = 0; i < ring.size(); ++i) {
        if (TurnAt(ring, i) < 0.0f) return false;
    }
    return true;
}

/// The two as one polygon, if they share an edge.
std::optional<Ring> Join(Ring first, Ring second) {
    // Both rings run counter-clockwise, so a shared edge runs in opposite directions in them.
    // Joining A B C with C B D turns the first to C A B and the second to B D C, and inserting D
    // gives C A B D.
    for (size_t i = 0; i < first.size(); ++i) {
        std::ranges::rotate(first, first.begin() + 1);
        const auto shared = std::ranges::find(second, first.back());
        if (shared == second.end()) continue;
        std::ranges::rotate(second, shared);
        if (second.back() != first.front()) continue;
        first.insert(first.end(), second.begin() + 1, second.end() - 1);
        return first;
    }
    return std::nullopt;
}

// A joined triangle adds one corner, so a piece below the limit stays within it. `Join` works on
// copies, so a refusal leaves the piece as it was.
bool Absorb(ConvexPiece& piece, const ConvexPiece& triangle, size_t maxCorners) {
    if (piece.size() >= maxCorners) return false;
    const std::optional<Ring> joined = Join(piece, triangle);
    if (!joined || !IsConvex(*joined)) return false;
    piece = *joined;
    return true;
}

}  // namespace

float SignedArea(std::span<const Vec2> corners) {
    float twice = 0.0f;
    for (size_t i = 2; i < corners.size(); ++i) twice += Turn(corners[0], corners[i - 1], corners[i]);
    return twice / 2.0f;
}

std::vector<ConvexPiece> CutIntoConvexPieces(std::span<const Vec2> outline, size_t maxCorners) {
    Ring ring(outline.begin(), outline.end());
    ring.erase(std::unique(ring.begin(), ring.end()), ring.end());
    if (ring.size() > 1 && ring.front() == ring.back()) ring.pop_back();
    if (SignedArea(ring) < 0.0f) std::ranges::reverse(ring);

    std::vector<ConvexPiece> pieces;
    for (const ConvexPiece& triangle : Triangulate(std::move(ring))) {
        const auto absorbs = [&](ConvexPiece& piece) { return Absorb(piece, triangle, maxCorners); };
        // The search stops at the first piece that absorbs the triangle, which has been changed by
        // then.
        if (std::none_of(pieces.begin(), pieces.end(), absorbs)) pieces.push_back(triangle);
    }
    return pieces;
}

}  // namespace nursery
