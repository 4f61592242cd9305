/*
 * Asks the physics world what lies at a point, in a shape or along a ray, and checks the geometry
 * behind the answers. Colliders are placed without bodies, and no step is run before asking. The
 * polygon tests work on outlines with notches, where a bounding box or a convex hull would give
 * wrong answers.
 */
#include "tests/engine/physics/stage.h"

namespace nursery {
namespace {

using testing::ElementsAre;
using Queries = Stage;

// Keeps the order of the query's result, so a test can check sorting and choice together. Leaving
// out the layers searches them all.
std::vector<std::string> NamesAt(Vec2 point, LayerMask layers = {}) {
    std::vector<std::string> names;
    for (const auto& collider : Physics2D::OverlapPointAll(point, layers)) names.push_back(collider->object().name());
    return names;
}

TEST_F(Queries, APointFindsAllThatAreThereNearestFirst) {
    // Depth counts first: Near at -1 leads although its centre is 0.3 away, and Far at 2 comes
    // last. At equal depth the nearer centre wins, 0 for Centred against 0.4 for Beside.
    Box("Far", {0, 0}).transform().SetPosition(Vec3(0, 0, 2));
    Zone("Beside", {0.4f, 0});
    Box("Centred", {0, 0}).SetLayer("Toys");
    Box("Near", {0, 0}).transform().SetPosition(Vec3(0.3f, 0, -1));
    // This one and the next two must not be found: one is disabled, one has no width and one
    // starts at x = 1.5.
    Box("Off", {0, 0}).Get<Collider2D>().SetEnabled(false);
    Box("Flat", {0, 0}).transform().SetLocalScale(Vec2(0, 1));
    Box("Elsewhere", {2, 0});

    EXPECT_THAT(NamesAt({0, 0}), ElementsAre("Near", "Centred", "Beside", "Far"));
    EXPECT_THAT(NamesAt({0, 0}, LayerMask::Only({"Toys"})), ElementsAre("Centred"));
}

TEST_F(Queries, AConcaveOutlineFollowsItsParentsScaleAndMirror) {
    SceneObject& parent = scene.Create("Parent");
    // An upright L with a second, shorter arm. The last corner repeats the first and (1.5, 0) lies
    // on a straight edge; neither may upset the outline.
    const auto& hook = parent.AddChild("Hook").Add<PolygonCollider2D>(
        std::vector<Vec2>{{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 0}, {1.5f, 0}, {0, 0}});
    EXPECT_TRUE(hook.Contains({2.5f, 1.5f}));
    EXPECT_FALSE(hook.Contains({1.5f, 1.5f}));

    // Half a turn mirrors x and the scale doubles everything, so (2.5, 1.5) in the short arm goes
    // to (-5, 3), and (1.5, 1.5) in the gap goes to (-3, 3).
    parent.transform().SetYaw(180);
    parent.transform().SetLocalScale(2);
    EXPECT_TRUE(hook.Contains({-5, 3}));
    EXPECT_FALSE(hook.Contains({-3, 3}));
    EXPECT_FALSE(hook.Contains({5, 3}));
    EXPECT_EQ(hook.Bounds(), (Rect{{-6, 0}, {0, 6}}));
}

TEST_F(Queries, ThePiecesOfAStarCoverItExactly) {
    std::vector<Vec2> star;
    for (int i = 0; i < 40; ++i) {
        const float angle = glm::radians(9.0f * static_cast<float>(i));
        // Every fifth of the 40 corners is pulled in, which makes eight deep notches.
        star.push_back(Vec2(std::cos(angle), std::sin(angle)) * (i % 5 == 0 ? 0.4f : 2.0f));
    }
    float area = 0;
    for (const ConvexPiece& piece : CutIntoConvexPieces(star, Shape::kMaxCorners)) {
        EXPECT_LE(piece.size(), Shape::kMaxCorners);
        // An overlap would make the sum too large and a gap too small; a piece wound the other way
        // would count as negative.
        area += SignedArea(piece);
    }
    EXPECT_NEAR(area, SignedArea(star), 0.001f);

    const Shape shape = Shape::Polygon(star);
    for (const Vec2& corner : star) {
        // The star lies around the origin, so scaling a corner moves it straight inwards or
        // outwards, at the notches too.
        EXPECT_TRUE(shape.Contains(corner * 0.98f));
        EXPECT_FALSE(shape.Contains(corner * 1.05f));
    }
}

TEST_F(Queries, CirclesAndRaysUseTheTrueShapeRatherThanItsBox) {
    // The scale of 2 also applies to the offset, so the ball has its centre at (2, 0) and a radius
    // of 1.
    auto& ball = scene.Create("Ball").Add<CircleCollider2D>(0.5f, Vec2(1, 0));
    ball.transform().SetLocalScale(2);
    auto& wall = Box("Wall", {6, 0}, {1, 4}).Get<Collider2D>();

    EXPECT_EQ(Physics2D::OverlapPoint({2.9f, 0}), &ball);
    // Inside the ball's box, but about 1.27 from its centre.
    EXPECT_EQ(Physics2D::OverlapPoint({2.9f, 0.9f}), nullptr);
    // Reaches from 2.8 to 5.6, just into the ball that ends at 3 and the wall that starts at 5.5.
    EXPECT_EQ(Physics2D::OverlapAll(Shape::Circle({4.2f, 0}, 1.4f)).size(), 2U);
    EXPECT_EQ(Physics2D::Raycast({9, 0}, {-1, 0}, 100), &wall);
    // At this height the ray passes over the ball, whose top is at 1; the next one stops at 5,
    // short of the wall.
    EXPECT_EQ(Physics2D::Raycast({0, 1.5f}, {1, 0}, 100), &wall);
    EXPECT_EQ(Physics2D::Raycast({0, 1.5f}, {1, 0}, 5), nullptr);
    // Without a direction the ray is just its starting point, which is inside the ball.
    EXPECT_EQ(Physics2D::Raycast({2, 0}, {0, 0}, 100), &ball);
}

}  // namespace
}  // namespace nursery
