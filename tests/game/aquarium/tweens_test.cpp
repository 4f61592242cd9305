#include "game/aquarium/kit/randomizing.h"
#include "game/aquarium/kit/tweener_animation.h"
#include "tests/harness/empty_room.h"

namespace nursery::aquarium {
namespace {

using Tweens = EmptyRoom;

TEST_F(Tweens, AnEndlessPulseAskedToEndStopsAtItsStartSize) {
    SceneObject& shell = At({0, 0}, "Shell").object();
    auto& pulse = shell.Add<ScaleAnimation>();
    pulse._duration = 0.2f;
    pulse._loopCount = kForever;
    pulse._loopType = LoopType::Yoyo;
    pulse._maxScaleIncrease = 0.5f;
    int completions = 0;
    pulse.Completed += Unowned([&completions] { ++completions; });

    pulse.Play();
    game.Wait(0.3f);  // Into its second loop, on the way back.
    pulse.PlayLastTime();
    game.Wait(0.15f);
    EXPECT_EQ(shell.transform().LocalScale(), Vec2(1));
    EXPECT_FALSE(pulse.Tweener().IsPlaying());
    EXPECT_EQ(completions, 0) << "a stopped pulse never completes";

    pulse.Stop();
    EXPECT_EQ(shell.transform().LocalScale(), Vec2(1));
}

TEST_F(Tweens, AFiniteEvenPulseCompletesWhereItBegan) {
    SceneObject& shell = At({0, 0}, "Shell").object();
    auto& pulse = shell.Add<ScaleAnimation>();
    pulse._duration = 0.1f;
    pulse._loopCount = 2;
    pulse._loopType = LoopType::Yoyo;
    int completions = 0;
    pulse.Completed += Unowned([&completions] { ++completions; });
    pulse.Play();
    game.Wait(0.05f);
    pulse.Play();  // Again while it runs: from the start size, not from where it had got to.
    game.Wait(0.3f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(shell.transform().LocalScale(), Vec2(1));
}

TEST_F(Tweens, APulseDiesWithItsObject) {
    SceneObject& shell = At({0, 0}, "Shell").object();
    auto& pulse = shell.Add<ScaleAnimation>();
    pulse._loopCount = kForever;
    pulse.Play();
    shell.Destroy();
    game.Wait(0.5f);  // No error is logged.
}

TEST_F(Tweens, PositionsSpreadOnePerStripEvenWhereNoDrawCanBeFarEnough) {
    auto& spread = room.Create("Food").Add<Randomizing2DPosition>();
    for (const auto& [leftDown, rightUp] : {std::pair(Vec2(0, 0), Vec2(8, 2)), std::pair(Vec2(1, 1), Vec2(1, 1))}) {
        spread._randomizableTransforms.clear();
        for (int i = 0; i < 4; ++i) spread._randomizableTransforms.push_back(At({0, 0}, "Crumb"));
        spread._leftDownPosition = leftDown;
        spread._rightUpPosition = rightUp;
        spread.Randomize();  // A rectangle without area can never keep them apart: it must still end.
        for (int i = 0; i < 4; ++i) {
            const Vec2 place = Vec2(spread._randomizableTransforms[i]->LocalPosition());
            const float strip = (rightUp.x - leftDown.x) / 4;
            EXPECT_GE(place.x, leftDown.x + strip * static_cast<float>(i));
            EXPECT_LE(place.x, leftDown.x + strip * static_cast<float>(i + 1));
            EXPECT_GE(place.y, leftDown.y);
            EXPECT_LE(place.y, rightUp.y);
        }
    }
}

TEST_F(Tweens, ScalesAreDrawnForEachTransform) {
    auto& sizes = room.Create("Food").Add<Randomizing2DScale>();
    sizes._minScale = 0.5f;
    sizes._maxScale = 1.5f;
    for (int i = 0; i < 8; ++i) sizes._randomizableTransforms.push_back(At({0, 0}, "Crumb"));
    sizes.Randomize();
    std::set<float> drawn;
    for (const Ref<Transform>& crumb : sizes._randomizableTransforms) drawn.insert(crumb->LocalScale().x);
    EXPECT_GT(drawn.size(), 1U);

    const FloatRandom fixed{._min = 2, ._max = 3, ._value = 7};
    EXPECT_EQ(fixed.Value(), 7);
    EXPECT_GE(fixed.Next(), 2);
    EXPECT_LE(fixed.Next(), 3);
}

}  // namespace
}  // namespace nursery::aquarium
