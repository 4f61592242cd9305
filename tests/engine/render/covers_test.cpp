/*
 * Tests how a quad is cut down to what opaque boxes in front of it leave visible. `Covers` gathers
 * boxes with two owners' addresses, appends triangles for the uncovered rest of a quad, or reports
 * that it cannot cut it, and drops a box once either owner is passed. `ClippedArea` serves as the
 * measure for the pieces and is tested itself at the end.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/render/gl/clipped_area.h"
#include "engine/render/gl/covers.h"

namespace nursery {
namespace {

using gl::Covers;
using gl::GpuVertex;

constexpr Color32 kInk{10, 20, 30, 255};
int kWho, kHolder, kOther;  // Only their addresses count.

/// A quad from -1 to 1 each way showing a texture's left half, its top at the top, corners going round.
std::array<GpuVertex, 4> Quad(Color32 lastColor = kInk) {
    return {GpuVertex{{-1, -1}, {0, 1}, kInk}, GpuVertex{{1, -1}, {0.5f, 1}, kInk}, GpuVertex{{1, 1}, {0.5f, 0}, kInk},
            GpuVertex{{-1, 1}, {0, 0}, lastColor}};
}

// The box is far larger than any quad here, so nothing is clipped and the result is the triangles'
// whole area.
double AreaOf(const std::vector<GpuVertex>& triangles) {
    return gl::ClippedArea(triangles, {Vec2(-10), Vec2(10)});
}

struct Case {
    const char* what;
    std::vector<Rect> covers;
    double uncoveredArea;
};

void PrintTo(const Case& each, std::ostream* out) {
    *out << each.what;
}

class Uncovered : public testing::TestWithParam<Case> {};

// Three checks work together. The area shows that nothing is missing or drawn too much, the
// texture coordinates that a piece keeps its part of the picture, and the corners that none lies
// within a cover. Corners alone would miss a triangle that spans a cover, which the area catches.
TEST_P(Uncovered, PiecesShowWhatTheQuadShowedThere) {
    Covers covers;
    for (const Rect& box : GetParam().covers) covers.Add(box, &kWho, &kHolder);
    std::vector<GpuVertex> triangles;
    ASSERT_TRUE(covers.AppendUncovered(Quad(), triangles));
    EXPECT_NEAR(AreaOf(triangles), GetParam().uncoveredArea, 1e-5);
    for (const GpuVertex& vertex : triangles) {
        // The quad's own mapping: x from -1 to 1 gives 0 to 0.5, and y from -1 to 1 gives 1 down
        // to 0. So (0.5, 0.5) must show (0.375, 0.25).
        const Vec2 expected{(vertex.position.x + 1) / 4, (1 - vertex.position.y) / 2};
        EXPECT_NEAR(vertex.uv.x, expected.x, 1e-6) << vertex.position.x << ' ' << vertex.position.y;
        EXPECT_NEAR(vertex.uv.y, expected.y, 1e-6) << vertex.position.x << ' ' << vertex.position.y;
        for (const Rect& box : GetParam().covers) {
            // Strictly inside, since the pieces' corners may lie on a cover's edge.
            const bool isHidden = vertex.position.x > box.min.x && vertex.position.x < box.max.x &&
                                  vertex.position.y > box.min.y && vertex.position.y < box.max.y;
            EXPECT_FALSE(isHidden) << "a piece reaches into a cover";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Covers, Uncovered,
    testing::Values(Case{"none over it", {{Vec2(2), Vec2(3)}}, 4},
                    Case{"one in the middle", {{Vec2(-0.5f), Vec2(0.5f)}}, 3},
                    Case{"one over an edge", {{{0, -2}, {2, 2}}}, 2},
                    Case{"two side by side hiding it all", {{Vec2(-2), {0, 2}}, {{0, -2}, Vec2(2)}}, 0},
                    Case{"two apart, as the wardrobe's cards",
                         {{{-0.9f, -0.5f}, {-0.1f, 0.5f}}, {{0.1f, -0.5f}, {0.9f, 0.5f}}},
                         4 - 2 * 0.8}));

TEST(Covers, DrawWholeWhatTheyCannotCutExactly) {
    Covers covers;
    covers.Add({Vec2(-0.5f), Vec2(0.5f)}, &kWho, &kHolder);
    std::vector<GpuVertex> triangles;
    std::array turned = Quad();
    turned[1].position = {1.2f, -0.8f};
    EXPECT_FALSE(covers.AppendUncovered(turned, triangles));
    EXPECT_FALSE(covers.AppendUncovered(Quad({200, 20, 30, 255}), triangles)) << "shaded from corner to corner";
    std::array crossed = Quad();
    // The corners now go (-1, -1), (1, 1), (1, -1), (-1, 1), a bow tie whose bounding box is still
    // that of the whole quad.
    std::swap(crossed[1], crossed[2]);
    EXPECT_FALSE(covers.AppendUncovered(crossed, triangles)) << "its corners cross: it never covered all of its box";
    // A refusal must leave the list as it was, or the quad drawn whole would come on top of some
    // of its pieces.
    EXPECT_TRUE(triangles.empty());
}

TEST(Covers, HideUntilTheirPictureOrItsRendererIsDrawn) {
    Covers covers;
    const Rect box{Vec2(-0.5f), Vec2(0.5f)};
    const Rect inside{Vec2(-0.1f), Vec2(0.1f)};
    covers.Add(box, &kWho, &kHolder);
    EXPECT_TRUE(covers.Hide(inside));
    EXPECT_FALSE(covers.Hide({Vec2(0), Vec2(1)})) << "only part of it is behind";
    // Passing an address that owns no cover changes nothing; either of the two given to `Add` ends
    // the cover.
    covers.Pass(&kOther);
    EXPECT_TRUE(covers.Hide(inside));
    covers.Pass(&kWho);
    EXPECT_FALSE(covers.Hide(inside));
    covers.Add(box, &kWho, &kHolder);
    covers.Pass(&kHolder);
    EXPECT_TRUE(covers.IsEmpty());
}

TEST(ClippedArea, KeepsWhatLiesInTheBox) {
    const Rect box{Vec2(0), Vec2(2)};
    struct Triangle {
        const char* what;
        std::array<Vec2, 3> corners;
        double area;
    };
    // Half in: the slanted side crosses x = 0 at y = 1, so a triangle of 2 by 1 is left, area 1.
    // Round all of the box: the slanted side is x + y = 4, which just touches the box's corner at
    // (2, 2), so all 4 remain.
    const Triangle cases[]{
        {"inside", {Vec2(0), Vec2(2, 0), Vec2(0, 2)}, 2},
        {"outside", {Vec2(3), Vec2(4, 3), Vec2(3, 4)}, 0},
        {"half in", {Vec2(-2, 0), Vec2(2, 0), Vec2(-2, 2)}, 1},
        {"round all of the box", {Vec2(-1), Vec2(5, -1), Vec2(-1, 5)}, 4},
    };
    for (const auto& [what, corners, area] : cases) EXPECT_NEAR(gl::ClippedArea(corners, box), area, 1e-6) << what;
}

}  // namespace
}  // namespace nursery
