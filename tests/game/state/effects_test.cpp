/*
 * Runs the particle effects frame by frame and counts their live particles. An added effect stays
 * idle until its object is made active; a burst must then be empty again by its own duration,
 * while a loop must hold particles at each frame.
 */
#include "game/state/effects/effects.h"

#include <gtest/gtest.h>

#include "tests/support/frames.h"

namespace nursery {
namespace {

// Rooms switch an effect off after its duration, which must not cut it short.
TEST(Effects, ABurstWaitsForActivationAndIsOverWithinItsDuration) {
    using namespace effects;
    SceneObject& root = NewScene().root();
    for (const auto& settings :
         {Confetti(), ConfettiCannon(Corner::Left), Stars(), Hearts(), Flowers(), Twinkle(), Kick(), BubblePop()}) {
        SCOPED_TRACE(settings.sprites.front().Name());
        ParticleSystem& effect = Add(root, "Effect", settings);
        // These frames show that adding an effect does not start it.
        RunFrames(2);
        EXPECT_FALSE(effect.IsPlaying());
        effect.object().SetActive(true);
        RunFrames();
        // Without this check an effect that never emitted would pass the test for zero below.
        EXPECT_GT(effect.ParticleCount(), 0);
        RunSeconds(effect.Duration());
        EXPECT_EQ(effect.ParticleCount(), 0);
    }
}

TEST(Effects, ALoopNeverRunsDry) {
    SceneObject& root = NewScene().root();
    for (const auto& settings : {effects::Bubbles(), effects::Sleep(), effects::Shower()}) {
        ParticleSystem& effect = effects::Add(root, "Effect", settings);
        effect.object().SetActive(true);
        // Counting after each frame catches a gap of a single frame between two waves.
        for (int frame = 0; frame < 400; ++frame) {
            RunFrames();
            ASSERT_GT(effect.ParticleCount(), 0) << settings.sprites.front().Name();
        }
    }
}

}  // namespace
}  // namespace nursery
