/*
 * Tests a particle system by running the clock and counting what is alive: when bursts come, how a
 * loop keeps its rate, what activation and stopping do, and where particles fall. The clock is run
 * in steps that end well between two events, so that a frame more or less does not change a count.
 */
#include "engine/core/clock.h"
#include "engine/render/particles/particle_system.h"
#include "tests/engine/render/stage.h"

namespace nursery {
namespace {

class Particles : public Stage {
protected:
    static ParticleSystem& Add(SceneObject& parent, ParticleSettings settings) {
        // Whatever sprites the caller gave are replaced, so a particle is always a red square.
        settings.sprites = {Square(kRed)};
        return parent.AddChild("Effect").Add<ParticleSystem>(std::move(settings));
    }
};

TEST_F(Particles, BurstAfterTheirDelayAndOutliveTheDuration) {
    auto& effect = Add(root, {.duration = 0.2f, .startDelay = 0.5f, .bursts = {{0, 5}, {0.1f, 2}}, .lifetime = 1});
    RunSeconds(0.45f);
    EXPECT_EQ(effect.ParticleCount(), 0);
    EXPECT_TRUE(effect.IsPlaying());
    // Now at 0.95 s: the bursts came at 0.5 and 0.6, and emission ended at 0.7. The last particles
    // die at 1.6, before the 1.75 s reached below; the time at scale 0 does not count.
    RunSeconds(0.5f);
    EXPECT_EQ(effect.ParticleCount(), 7);
    EXPECT_FALSE(effect.IsEmitting());
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_EQ(effect.ParticleCount(), 7);
    Time::SetScale(1);
    RunSeconds(0.8f);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(Particles, ALoopKeepsItsRateAcrossPassesUpToTheLimit) {
    auto& effect = Add(root, {.duration = 0.13f, .loop = true, .rate = 10, .maxParticles = 40, .lifetime = 100});
    // At one every 0.1 s from the start, 0 to 2.9 makes 30. A pass of 0.13 s is no whole number of
    // intervals, so a loop that began its count anew with every pass would miss this.
    RunSeconds(2.95f);
    EXPECT_EQ(effect.ParticleCount(), 30);
    RunSeconds(3);
    EXPECT_EQ(effect.ParticleCount(), 40);
}

TEST_F(Particles, ActivationReplaysAndStopReachesChildren) {
    auto& effect = Add(root, {.bursts = {{0, 3}}});
    auto& child = Add(effect.object(), {.loop = true, .rate = 60});
    RunFrames(5);
    effect.object().SetActive(false);
    effect.Play();
    EXPECT_FALSE(effect.IsPlaying());
    effect.object().SetActive(true);
    RunFrames(5);
    // Three and not six: activation starts the burst over instead of adding to the old one.
    EXPECT_EQ(effect.ParticleCount(), 3);
    EXPECT_TRUE(child.IsPlaying());
    effect.StopAndClear();
    RunFrames();
    EXPECT_FALSE(child.IsPlaying());
}

TEST_F(Particles, FallDownwardsHoweverTheEmitterIsTurnedOrMoved) {
    auto& carried = Add(root, {.bursts = {{0, 1}}, .lifetime = 5, .gravity = {0, -4}});
    auto& dropped =
        Add(carried.object(), {.bursts = {{0, 1}}, .followsEmitter = false, .lifetime = 5, .gravity = {0, -4}});
    carried.transform().SetLocalRotation(90);
    // Lets both particles out at the origin before the emitters move. In the second after, they
    // fall 4 / 2 = 2 units; the carried one goes along to x = 5, while the other stays at 0.
    RunFrames();
    carried.transform().SetPosition(Vec2(5, 0));
    RunSeconds(1);
    EXPECT_LT(glm::distance(carried.Bounds().Center(), Vec2(5, -2)), 0.01f);
    EXPECT_LT(glm::distance(dropped.Bounds().Center(), Vec2(0, -2)), 0.01f);
    EXPECT_EQ(ColorAt({5.4f, -2}), kRed);
    EXPECT_EQ(ColorAt({5.6f, -2}), kNothing);
}

}  // namespace
}  // namespace nursery
