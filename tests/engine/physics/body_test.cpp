/*
 * Lets rigid bodies fall, slide and get pushed for some steps or seconds and then checks where
 * they are. The fixture's floor has its top at y = 0, so a block of height 1 comes to rest with
 * its centre near 0.5. Most expectations allow a small gap, as the solver does not settle bodies
 * exactly on a surface. Other tests change kinds, layers, scales or whole objects during the
 * simulation, which the bodies must follow.
 */
#include "engine/physics/radial_blast.h"
#include "tests/engine/physics/stage.h"

namespace nursery {
namespace {

using testing::ElementsAre;

constexpr float kRestingGap = 0.03f;

class Bodies : public Stage {
protected:
    Rigidbody2D& Block(Vec2 place) { return Box("Block", place).Add<Rigidbody2D>(); }

    SceneObject& floor = Box("Floor", {0, -0.5f}, {40, 1});
};

TEST_F(Bodies, ABlockLandsOnABodilessFloorAndFallsOnWhenItGoes) {
    const Rigidbody2D& block = Block({0, 3});
    const auto& witness = floor.Add<Witness>();
    // A trigger in the block's path, which must neither stop it nor count as a hit.
    Zone("Air", {0, 1.5f}).transform().SetLocalScale(0.5f);
    RunSeconds(3);
    EXPECT_NEAR(block.Position().y, 0.5f, kRestingGap);

    // The top is now at -2, so the block, which has to wake up for it, lands at -1.5.
    floor.transform().Translate({0, -2});
    RunSeconds(3);
    EXPECT_NEAR(block.Position().y, -1.5f, kRestingGap);
    EXPECT_THAT(witness.heard, ElementsAre("hit Block", "left Block", "hit Block"));

    floor.Destroy();
    RunSeconds(1);
    EXPECT_LT(block.Position().y, -5);
}

TEST_F(Bodies, AForceLastsOneStepAndCountsTheMass) {
    Rigidbody2D& bubble = Block({0, 5});
    bubble.mass = 2;
    bubble.gravityScale = 0;
    // One step of 0.02 seconds gives 100 / 2 * 0.02 = 1 unit per second. A force that lasted all
    // 50 steps would give 50.
    bubble.AddForce({100, 0});
    RunSteps(50);
    EXPECT_FLOAT_EQ(bubble.velocity.x, 1);
    EXPECT_NEAR(bubble.Position().x, 1, 0.001f);

    bubble.gravityScale = -0.1f;
    // After one second a damping of 1 leaves exp(-1), about 0.37, of the speed, while the negative
    // gravity scale lifts the bubble.
    bubble.linearDamping = 1;
    RunSteps(50);
    EXPECT_NEAR(bubble.velocity.x, std::exp(-1.0f), 0.01f);
    EXPECT_GT(bubble.Position().y, 5.3f);

    bubble.object().SetActive(false);
    EXPECT_EQ(bubble.velocity, Vec2(0));
}

TEST_F(Bodies, ABodySwitchesBetweenKindsAndObeysADirectPoseEvenAsleep) {
    Rigidbody2D& block = Block({0, 3});
    block.simulated = false;
    RunSeconds(1);
    EXPECT_EQ(block.Position(), Vec2(0, 3));

    block.simulated = true;
    // A kinematic body ignores gravity but follows its velocity: 2 units per second for 50 steps
    // takes it from x = 0 to 2.
    block.bodyType = BodyType::Kinematic;
    block.velocity = {2, 0};
    RunSteps(50);
    EXPECT_NEAR(glm::distance(block.Position(), Vec2(2, 3)), 0, 0.001f);

    block.bodyType = BodyType::Dynamic;
    block.velocity = {0, 0};
    RunSeconds(3);
    // By now the block has come to rest and may be asleep. Moving its transform must carry the
    // body along and let it fall again.
    block.transform().SetPosition(Vec2(-4, 2));
    RunSeconds(2);
    EXPECT_NEAR(glm::distance(block.Position(), Vec2(-4, 0.5f)), 0, kRestingGap);
}

TEST_F(Bodies, ATriggerFallsThroughUntilItTurnsSolidAndLayersLetThingsPass) {
    Box("Shelf", {0, 4}, {20, 1});
    Rigidbody2D& toy = Block({0, 6});
    toy.Get<Collider2D>().isTrigger = true;
    Rigidbody2D& ring = Block({3, 6});
    floor.SetLayer("Floor");
    // Ring skips Shelf, which is not on this layer, and still lands on the floor.
    ring.Get<Collider2D>().collidesWith = LayerMask::Only({"Floor"});
    while (toy.Position().y > 2) RunSteps();
    // Turned solid only below the shelf, whose lower edge is at 3.5; earlier, the shelf would
    // catch it.
    toy.Get<Collider2D>().isTrigger = false;
    RunSeconds(2);
    EXPECT_NEAR(toy.Position().y, 0.5f, kRestingGap);
    EXPECT_NEAR(ring.Position().y, 0.5f, kRestingGap);
}

TEST_F(Bodies, ATiltedBlockUnderAMirroredScaledParentSettlesFlat) {
    SceneObject& parent = scene.Create("Parent");
    Rigidbody2D& block = Block({1, 2});
    block.object().SetParent(parent);
    block.transform().SetLocalRotation(20);
    // Puts the block at (-2, 4) with sides of 2. It has to be simulated at that mirrored size to
    // end up flat with bounds 2 high.
    parent.transform().SetLocalScale(Vec2(-2, 2));
    RunSeconds(4);
    const Rect bounds = block.Get<Collider2D>().Bounds();
    EXPECT_NEAR(bounds.min.y, 0, kRestingGap);
    EXPECT_NEAR(bounds.Size().y, 2, kRestingGap);
    EXPECT_LT(block.Position().x, 0);
}

TEST_F(Bodies, AConcaveBowlHoldsABall) {
    // The hollow is a right angle with its lowest point at (0, 1). A ball of radius 0.5 touches
    // both sides when its centre is 0.5 * sqrt(2), about 0.71, above that point.
    scene.Create("Bowl").Add<PolygonCollider2D>(std::vector<Vec2>{{-2, 0}, {2, 0}, {2, 3}, {0, 1}, {-2, 3}});
    SceneObject& ball = scene.Create("Ball");
    ball.transform().SetPosition(Vec2(1, 4));
    ball.Add<CircleCollider2D>(0.5f);
    const auto& body = ball.Add<Rigidbody2D>();
    RunSeconds(6);
    EXPECT_NEAR(glm::distance(body.Position(), Vec2(0, 1.71f)), 0, kRestingGap);
}

TEST_F(Bodies, ABlastWakesAndScattersWhatIsInReach) {
    const Rigidbody2D& left = Block({-1, 0.5f});
    const Rigidbody2D& right = Block({1, 0.5f});
    const Rigidbody2D& far = Block({12, 0.5f});
    // Lets the blocks come to rest first, since the blast has to wake them.
    RunSeconds(3);
    SceneObject& blast = scene.Create("Blast");
    blast.Add<RadialBlast>();
    // Delayed, so that the blast gets to act before it goes.
    blast.Destroy(0.1f);
    RunSeconds(3);
    EXPECT_LT(left.Position().x, -2.5f);
    EXPECT_GT(right.Position().x, 2.5f);
    EXPECT_NEAR(far.Position().x, 12, 0.001f);
}

TEST_F(Bodies, NeitherOddScalesNorDestructionInACallbackUpsetTheWorld) {
    Rigidbody2D& block = Block({0, 30});
    // Runs through zero, tiny, flat and mirrored scales and back to 1, with the mass set just as
    // low, down to 0.
    for (const Vec2& scale : {Vec2(0), Vec2(1e-4f), Vec2(1, 1e-3f), Vec2(0.03f), Vec2(-1, 1), Vec2(1)}) {
        block.transform().SetLocalScale(scale);
        block.mass = scale.y;
        RunSteps(2);
    }
    const Ref<Rigidbody2D> watched = block;
    block.object().Add<Witness>().react = [&](Collider2D& other) {
        // Destroys both sides of the contact that is being reported and adds a new body, all from
        // inside the callback. Only the new block's collider may remain.
        other.object().Destroy();
        block.object().Destroy();
        Block({0, 0});
    };
    RunSeconds(4);
    EXPECT_FALSE(watched);
    EXPECT_EQ(Physics2D::Colliders().size(), 1U);
}

}  // namespace
}  // namespace nursery
