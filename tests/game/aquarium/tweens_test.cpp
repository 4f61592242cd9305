/*
 * These tests run the small animation and randomizing components on bare objects and compare the
 * result after a measured wait. A test sets the public fields, calls Play and lets game time pass,
 * so the durations, loop counts and waits in it belong together and must be changed together. The
 * animation tests look at where a transform or colour ends up after stopping, replaying,
 * completing or destroying. The last two check that drawn positions and scales keep to their
 * bounds.
 */
#include "engine/render/line_renderer.h"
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
    // One loop lasts 0.2 s, so 0.3 s is the middle of the second loop, which ends at 0.4 s.
    game.Wait(0.3f);  // Into its second loop, on the way back.
    pulse.PlayLastTime();
    // This reaches 0.45 s, just past the end of the loop that was running, where a Yoyo pulse is
    // back at its start size.
    game.Wait(0.15f);
    EXPECT_EQ(shell.transform().LocalScale(), Vec2(1));
    EXPECT_FALSE(pulse.Tweener().IsPlaying());
    EXPECT_EQ(completions, 0) << "a stopped pulse never completes";

    // Stopping a pulse that has already ended must leave the size as it is.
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
    // The two loops take 0.2 s, so the second run ends at about 0.25 s and the wait below goes
    // past it. The run that was cut short adds no completion, hence the single one expected.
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
    // The pulse is endless, so it is certainly still running when its object goes. The wait gives
    // a tween left behind the frames in which it would touch the dead transform.
    shell.Destroy();
    game.Wait(0.5f);  // No error is logged.
}

TEST_F(Tweens, ALineFadeThatHasPlayedAlwaysGoesBackAndCompletesOpaque) {
    constexpr Color kRed{1, 0, 0, 1};
    constexpr Color kGreen{0, 1, 0, 1};
    SceneObject& line = At({0, 0}, "Line").object();
    auto& renderer = line.Add<LineRenderer>();
    // Red has to be set before the fade is added, because the fade takes its start colour when it
    // wakes.
    renderer.SetColors(kRed, kRed);
    auto& fade = line.Add<LineRendererFadeAnimation>();
    fade._targetColor = Color{0, 0, 1, 0.5f};
    fade._duration = 1;
    fade._ease = Ease::Linear;

    // Green comes after the fade woke, which tells the two cases apart: Stop before any Play
    // leaves green, while Play starts from red and a later Stop returns to red.
    renderer.SetColors(kGreen, kGreen);
    fade.Stop();
    EXPECT_EQ(renderer.startColor, kGreen) << "never played: left alone";
    fade.Play();
    game.Wait(0.5f);
    // The fade is linear and lasts 1 s, so blue goes from 0 to 1 and is near 0.5 here. The wide
    // bounds leave room for frame timing.
    EXPECT_GT(renderer.startColor.b, 0.3f) << "from the colour it woke with, both ends together";
    EXPECT_LT(renderer.startColor.b, 0.7f);
    EXPECT_EQ(renderer.endColor, renderer.startColor);
    fade.Stop();
    EXPECT_EQ(renderer.startColor, kRed);
    EXPECT_EQ(renderer.endColor, kRed);
    game.Wait(1);
    fade.Stop();
    EXPECT_EQ(renderer.startColor, kRed) << "long after: still put back";

    int completions = 0;
    fade.Completed += Unowned([&completions] { ++completions; });
    // Nothing is running at this point, yet Complete jumps to the target and raises `Completed`
    // once. The target colour has alpha 0.5, but the line ends with alpha 1.
    fade.Complete();
    EXPECT_EQ(renderer.startColor, (Color{0, 0, 1, 1}));
    EXPECT_EQ(renderer.endColor, (Color{0, 0, 1, 1}));
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, AMoveGoesByItsOffsetFromWhereItIsAndAPathKeepsThePointsItWokeWith) {
    SceneObject& pebble = At({1, 1}, "Pebble").object();
    auto& move = pebble.Add<MoveAnimation>();
    move._offset = {2, 0, 0};
    move._duration = 0.2f;
    // The pebble is moved after the animation was added, so the offset must count from its place
    // at Play: (0, -1) plus (2, 0) gives (2, -1), not (3, 1).
    pebble.transform().SetPosition({0, -1});
    move.Play();
    game.Wait(0.4f);
    EXPECT_LT(glm::distance(Vec2(pebble.transform().Position()), Vec2(2, -1)), 0.001f);

    Transform& corner = At({3, 0}, "Corner");
    Transform& end = At({3, 3}, "End");
    SceneObject& shell = room.Create("Shell");
    // The shell must be inactive while the path is set, since the points are read on waking and
    // would otherwise be missing.
    shell.SetActive(false);
    auto& path = shell.Add<MoveByPathAnimation>();
    path._pathPointTransforms = {corner, end};
    path._duration = 0.4f;
    path._ease = Ease::Linear;
    shell.SetActive(true);
    corner.SetPosition({-5, -5});  // Too late: the path was read when the shell woke.
    path.Play();
    // From the origin the path has two legs of length 3, so at constant speed half of the 0.4 s
    // ends at the corner (3, 0).
    game.Wait(0.2f);
    EXPECT_LT(glm::distance(Vec2(shell.transform().Position()), Vec2(3, 0)), 0.2f) << "half-way: at the corner";
    game.Wait(0.4f);
    EXPECT_LT(glm::distance(Vec2(shell.transform().Position()), Vec2(3, 3)), 0.001f);
}

TEST_F(Tweens, PositionsSpreadOnePerStripEvenWhereNoDrawCanBeFarEnough) {
    auto& spread = room.Create("Food").Add<Randomizing2DPosition>();
    // Wide, tall, and without area, where nothing can keep them apart and the spread must still end.
    for (const auto& [leftDown, rightUp] :
         {std::pair(Vec2(0, 0), Vec2(8, 2)), std::pair(Vec2(0, 0), Vec2(2, 8)), std::pair(Vec2(1, 1), Vec2(1, 1))}) {
        spread._randomizableTransforms.clear();
        for (int i = 0; i < 4; ++i) spread._randomizableTransforms.push_back(At({0, 0}, "Crumb"));
        spread._leftDownPosition = leftDown;
        spread._rightUpPosition = rightUp;
        spread.Randomize();
        const Vec2 size = rightUp - leftDown;
        // Strips are cut along the longer side, and x wins a tie. The 8 by 2 area gives four
        // strips 2 wide along x, and the 2 by 8 area does the same along y.
        const int along = size.x >= size.y ? 0 : 1;
        const float strip = size[along] / 4;
        for (int i = 0; i < 4; ++i) {
            const Vec2 place = Vec2(spread._randomizableTransforms[i]->LocalPosition());
            // Transform i must lie in strip i, so the order of the list is kept: in the 8 by 2
            // area the second crumb has x from 2 to 4. With no area the strip is 0 and both bounds
            // meet at 1.
            EXPECT_GE(place[along], leftDown[along] + strip * static_cast<float>(i)) << rightUp.x << i;
            EXPECT_LE(place[along], leftDown[along] + strip * static_cast<float>(i + 1)) << rightUp.x << i;
            EXPECT_GE(place[1 - along], leftDown[1 - along]);
            EXPECT_LE(place[1 - along], rightUp[1 - along]);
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
    // Two different widths among eight are enough to show that the scale is not drawn once for
    // all.
    EXPECT_GT(drawn.size(), 1U);

    const FloatRandom fixed{._min = 2, ._max = 3, ._value = 7};
    // Value returns the stored number even though 7 lies outside the range, while Next draws
    // between the two bounds.
    EXPECT_EQ(fixed.Value(), 7);
    EXPECT_GE(fixed.Next(), 2);
    EXPECT_LE(fixed.Next(), 3);
}

}  // namespace
}  // namespace nursery::aquarium
