/*
 * Lets a fish swim over one of several points to a last one, and checks that a new swim replaces
 * the old and that swims repeat after a pause. The first swim starts when the fish wakes at the
 * end of the fixture's constructor, so the path, the duration and the listener are set before
 * that. `ends` counts finished swims and is what the tests measure by.
 */
#include "engine/core/clock.h"
#include "game/aquarium/feeding/fish.h"
#include "tests/harness/empty_room.h"

namespace nursery::aquarium {
namespace {

class FishSwim : public EmptyRoom {
protected:
    FishSwim() {
        fish.transform().SetLocalScale({-1, 1});
        swim._randomizingPathPointTransforms = {At({-4, 2}, "Left"), At({4, 2}, "Right")};
        swim._lastPathPointTransform = At({0, -1}, "Last");
        swim._pathDuration = kSwimSeconds;
        swim.OnEndMove += Unowned([this] { ++ends; });
        fish.SetActive(true);
    }

    static constexpr float kSwimSeconds = 2;

    SceneObject& Asleep(std::string name) {
        SceneObject& object = room.Create(std::move(name));
        object.SetActive(false);
        return object;
    }

    // Declared before `swim`, which is added to it while the members are initialised in order.
    SceneObject& fish = Asleep("Fish");
    FishMovement& swim = fish.Add<FishMovement>();
    int ends = 0;
};

TEST_F(FishSwim, ANewSwimStopsTheOneUnderWay) {
    game.Wait(kSwimSeconds / 2);
    // Restarted 1 s into a swim of 2 s. At 2.5 s the old swim would have ended, but the new one is
    // due at 3 s, so the count is still 0; at 3.5 s it is exactly 1.
    swim.Move();
    game.Wait(kSwimSeconds * 0.75f);
    EXPECT_EQ(ends, 0);
    game.Wait(kSwimSeconds * 0.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_LT(glm::distance(Vec2(fish.transform().Position()), Vec2(0, -1)), 0.001f);
    // Every swim ends looking right.
    EXPECT_LT(fish.transform().LocalScale().x, 0);
}

TEST_F(FishSwim, AFishNobodyFeedsSwimsAgainAfterAPauseFromItsRange) {
    constexpr float kShortest = 2;
    constexpr float kLongest = 5;
    auto& rest = fish.Add<InfiniteFishMovement>();
    // Set during the first swim, before any pause begins. A pause of 0.1 s would fall below the
    // shortest allowed and be noticed.
    rest._idleTime = {._min = kShortest, ._max = kLongest, ._value = 0.1f};
    game.WaitUntil([this] { return ends == 1; }, "the first swim's end");
    for (int pause = 0; pause < 3; ++pause) {
        const int before = ends;
        const double start = Time::Now();
        game.WaitUntil([this, before] { return ends > before; }, "the next swim's end", kSwimSeconds + kLongest + 1);
        // From one end to the next there is a pause and a swim, so 5.5 s between them means a
        // pause of 3.5 s.
        const double pauseSeconds = Time::Now() - start - kSwimSeconds;
        // The range counts, not the fixed value.
        EXPECT_GE(pauseSeconds, kShortest - 0.05);
        EXPECT_LE(pauseSeconds, kLongest + 0.05);
    }
}

}  // namespace
}  // namespace nursery::aquarium
