/*
 * Plays whole visits in the Porch room through taps, and checks what they leave in the record, the
 * baby's needs and the clock. A visit starts with Enter, goes through its chores with Play, and
 * ends when the house scene is reached. The last test works on VisitRows alone, without a scene.
 */
#include "engine/core/clock.h"
#include "game/state/needs/baby_need_controller.h"
#include "tests/game/state/room/porch.h"

namespace nursery {
namespace {

TEST_F(Porch, AVisitPlaysItsRowAndServesTheNeed) {
    Enter("Panda");
    WaitForTurn("Eat");
    game.Wait(1);
    game.Look("first wish");
    EXPECT_TRUE(game.IsActive("Baby/Panda"));
    EXPECT_FALSE(game.IsActive("Baby/Tiba"));
    EXPECT_TRUE(game.IsActive("WishCloud"));

    for (const char* chore : {"Eat", "Play", "Sleep"}) Play(chore);
    game.WaitForSound("tadam6");
    // Half of the finale's two seconds, so the confetti is still up and the switch to the house
    // hasn't begun.
    game.Wait(kFinaleDelay / 2);
    game.Look("confetti");
    EXPECT_FALSE(probe::IsLoading());
    WaitForHouse();

    EXPECT_TRUE(BabyNeedController::GetNeedSatisfied(Babyes::Panda));
    EXPECT_EQ(record.Score_Task, 10);
    EXPECT_EQ(record.GameRoomMGCounter, 1);
    EXPECT_EQ(record.GetLastMinigameIndexByType(Babyes::Panda), 0);
}

TEST_F(Porch, AWrongButtonMakesTheBabySulkOnce) {
    Enter("Kitty");
    WaitForTurn("Eat");
    const Skeleton& baby = game.Find("Baby/Kitty").Get<Skeleton>();

    game.Tap("SleepButton");
    game.Wait(0.5f);
    game.Tap("PlayButton");

    EXPECT_EQ(baby.CurrentClip(), "4_FailPlay");
    // The second wrong tap comes half a second after the first. A clip time above 0.5 shows that
    // it did not start the sulking again.
    EXPECT_GT(baby.ClipTime(), 0.5f);
    // Two bools that differ: exactly one of the two phrases is playing.
    EXPECT_NE(game.IsPlaying("tg-118"), game.IsPlaying("tg-119"));
    game.Wait(15);
    EXPECT_EQ(baby.CurrentClip(), "4_Idle");
    EXPECT_FALSE(baby.IsFinished());

    baby.Get<BaseMiniGamePerson>()._failTutorialPhrases.clear();
    game.Tap("PlayButton");
    EXPECT_EQ(baby.CurrentClip(), "4_FailPlay") << "it sulks also with nothing to say";
}

TEST_F(Porch, GoingHomeKeepsTheNeedAndThePlaceInTheRow) {
    Enter("Puppy");
    Play("Eat");
    Play("Play");
    game.Tap("Hud/Home");
    WaitForHouse();
    EXPECT_FALSE(BabyNeedController::GetNeedSatisfied(Babyes::Puppy));

    Enter("Puppy");
    // Passes only if the second visit opens at Play. If it began at Eat again, Play's turn would
    // never come, as nobody taps Eat.
    Play("Play");
    Play("Sleep");
    WaitForHouse();
    EXPECT_TRUE(BabyNeedController::GetNeedSatisfied(Babyes::Puppy));
}

TEST_F(Porch, GoingHomeDuringTheFinaleStillServesTheNeed) {
    // Early, the scene is gone before the finale's own switch; late, that switch meets the way home.
    for (const float wait : {0.1f, kFinaleDelay - 0.4f}) {
        // Set anew in each round, because the finale advances the row. Row 1 needs only Sleep
        // before the finale.
        record.GameRoomMGCounter = 1;
        record._isRandomForArrays_GameRoom = false;
        Enter("Tiba");
        Play("Sleep");
        WaitForTurn("FinaleGameRoom");
        game.Wait(wait);
        game.Tap("Hud/Home");
        WaitForHouse();
        EXPECT_TRUE(BabyNeedController::GetNeedSatisfied(Babyes::Tiba)) << wait;
    }
}

TEST_F(Porch, ValuesOutOfRangeGiveTheFirstBabyAndRowFromItsStart) {
    // No baby, a negative row and an index one past the finale: these fall back to Tiba, row 0 and
    // its first chore. The counter ends at 1, not at -6.
    record.ChoosedBabyes = Babyes::None;
    record.GameRoomMGCounter = -7;
    record.SetLastMinigameIndexByType(Babyes::Tiba, kFinale + 1);
    game.Open("GameRoom");

    EXPECT_TRUE(game.IsActive("Baby/Tiba"));
    for (const char* chore : {"Eat", "Play", "Sleep"}) Play(chore);
    WaitForHouse();
    EXPECT_EQ(record.GameRoomMGCounter, 1);
}

TEST_F(Porch, ThePauseDialogCoversTheRoomAndLeadsBackOrHome) {
    canvasMode = RenderMode::Camera;
    Enter("Unicorn");
    game.Tap("Hud/Pause");
    game.WaitForTarget("Resume");
    game.Wait(0.5f);
    game.Look("paused");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(game.IsTarget("EatButton"));

    game.Tap("Resume");
    Play("Eat");
    // The back key opens the same dialog as the pause button.
    game.Back();
    game.Tap("Dialog/Home");
    WaitForHouse();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Porch, MischiefBreaksNothing) {
    for (int visit = 0; visit < 4; ++visit) {
        Enter("Giraffe");
        game.PlayMonkey(8, /*staysInScene=*/visit % 2 == 0);
    }
}

TEST(VisitRows, RowsComeInTurnAndThenAtRandomForGood) {
    const VisitRows rows{
        &GameRecord::BathsRoomMGCounter, &GameRecord::_isRandomForArrays_BathRoom, {{0, 4}, {1, 4}, {2, 4}}};
    for (int row = 0; row < 3; ++row) {
        EXPECT_FALSE(Progress::game()._isRandomForArrays_BathRoom);
        // Each row begins with its own number, so the first entry tells which row is in use. Place
        // 9 lies beyond the row and gives its last entry, 4.
        EXPECT_EQ(rows.At(0), row);
        EXPECT_EQ(rows.At(9), 4);
        rows.Advance();
    }

    std::set<int> drawn;
    // Forty draws make it all but impossible to miss one of three rows by chance.
    for (int visit = 0; visit < 40; ++visit) {
        drawn.insert(Progress::game().BathsRoomMGCounter);
        rows.Advance();
    }
    EXPECT_TRUE(Progress::game()._isRandomForArrays_BathRoom);
    EXPECT_EQ(drawn, (std::set{0, 1, 2}));
}

}  // namespace
}  // namespace nursery
