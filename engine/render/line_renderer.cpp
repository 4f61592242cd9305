/*
 * Draws a line as a strip of quads cut from one texture of a soft white disc. Draw makes a section
 * at each point, Side gives its direction and reach, and Join spans neighbouring sections. Half
 * the disc closes each end, so line and caps share the same soft edge.
 */
#include "engine/render/line_renderer.h"

namespace nursery {
namespace {

constexpr int kDiscSize = 64;
/// Of the disc's texture, the share that the disc itself spans.
constexpr float kDiscShare = 0.875f;
/// A sharp corner's point is cut off at this many half-widths.
constexpr float kLongestMitre = 2;

Pixels DrawDisc() {
    Pixels disc(kDiscSize, kDiscSize);
    const float middle = kDiscSize / 2.0f;
    for (int y = 0; y < kDiscSize; ++y) {
        for (int x = 0; x < kDiscSize; ++x) {
            // The disc's radius is 32 * 0.875 = 28 texels. A texel centre exactly that far out
            // gets 0.5 * 255, cut to 127, so the edge fades over one texel.
            const float inside = middle * kDiscShare - glm::length(Vec2(x, y) + 0.5f - middle);
            const auto alpha = static_cast<std::uint8_t>(Clamp01(inside + 0.5f) * 255);
            disc.At(x, y) = {alpha, alpha, alpha, alpha};
        }
    }
    return disc;
}

/// Its two halves are the line's ends, and its middle column is drawn out between them.
struct Disc {
    Texture texture{kDiscSize, kDiscSize, DrawDisc};
};

/// A cut across the line.
struct Section {
    Vec2 center;
    Vec2 side;
    float u;
    Color color;
};

void Join(Painter& painter, const Section& a, const Section& b) {
    painter.DrawQuad(&Immortal<Disc>().texture, {{{a.center - a.side, {a.u, 1}, a.color},
                                                  {b.center - b.side, {b.u, 1}, b.color},
                                                  {b.center + b.side, {b.u, 0}, b.color},
                                                  {a.center + a.side, {a.u, 0}, a.color}}});
}

Vec2 TurnedLeft(Vec2 v) {
    return {-v.y, v.x};
}

}  // namespace

Rect LineRenderer::Bounds() const {
    const Vec2 first = points.empty() ? Vec2(transform().Position()) : WorldPoint(0);
    Rect bounds{first, first};
    for (std::size_t i = 0; i < points.size(); ++i) bounds = bounds.Union(Rect::Around(WorldPoint(i), Vec2(width)));
    return bounds;
}

void LineRenderer::Draw(Painter& painter) {
    if (points.size() < 2) return;
    const std::size_t last = points.size() - 1;
    const auto sectionAt = [&](std::size_t i) {
        return Section{WorldPoint(i), Side(i), 0.5f, Lerp(startColor, endColor, float(i) / float(last)) * color};
    };
    Section previous = sectionAt(0);
    // Turning the side left again points back along the line, so this cap reaches behind the first
    // point; the closing one subtracts it to reach ahead.
    Join(painter, {previous.center + TurnedLeft(previous.side), previous.side, 0, previous.color}, previous);
    for (std::size_t i = 1; i <= last; ++i) {
        const Section next = sectionAt(i);
        Join(painter, previous, next);
        previous = next;
    }
    Join(painter, previous, {previous.center - TurnedLeft(previous.side), previous.side, 1, previous.color});
}

Vec2 LineRenderer::WorldPoint(std::size_t index) const {
    return usesWorldSpace ? points[index] : transform().ToWorld(points[index]);
}

Vec2 LineRenderer::Side(std::size_t index) const {
    const Vec2 here = WorldPoint(index);
    const Vec2 in = index > 0 ? Normalized(here - WorldPoint(index - 1)) : Vec2(0);
    const Vec2 out = index + 1 < points.size() ? Normalized(WorldPoint(index + 1) - here) : Vec2(0);
    const Vec2 along = Normalized(in + out);
    // At a right-angled turn the dot is about 0.71, so the side grows about 1.41 times to keep the
    // width; beyond 120 degrees the floor of 0.5 takes over.
    const float narrowing = std::max({glm::dot(along, in), glm::dot(along, out), 1 / kLongestMitre});
    // Dividing by the disc's share allows for its clear rim: a width of 0.7 gives 0.35 / 0.875 =
    // 0.4, of which the disc fills 0.35.
    return TurnedLeft(along) * (width / 2 / kDiscShare / narrowing);
}

}  // namespace nursery
