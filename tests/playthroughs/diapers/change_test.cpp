/*
 * Plays the diaper change from the child's side: a `DiaperTable` opens the room, the tests tap and
 * drag as a child would, and they check step, voice, hint and pay. The helpers at the top walk
 * through one guided change, and their order matters, since each starts from the step that the one
 * before it leaves. `EveryBaby` repeats the change and the drying after a bath across babies,
 * frame rates, window sizes and languages. The remaining tests cover tabs in another order, hasty
 * taps, hints switched off, a damaged save and the toys on the table.
 */
#include "engine/storage/preferences.h"
#include "tests/playthroughs/diapers/diaper_table.h"

namespace nursery {
namespace {

/// Waits for the step's voice, if it has one, and for the hand on `point`, then taps there.
void FollowHint(DiaperTable& game, const char* voice, const char* point) {
    if (voice) game.WaitForSound(voice);
    game.ExpectHintOn(point);
    game.Wait(0.4f);
    game.Look("hint");
    // The place is measured again after the wait, so the tap follows the object if it has moved in
    // those 0.4 s.
    game.TapAt(game.PlaceOf(point));
}

/// Undoes the worn diaper; it flies off and drops.
void TakeOffTheDiaper(DiaperTable& game) {
    FollowHint(game, "tg-107", "BtnRight/Closed");
    FollowHint(game, nullptr, "BtnLeft/Closed");
    FollowHint(game, "tg-105", "BtnCentre/Closed");
    FollowHint(game, "tg-108", "BtnCentre/Open");
    game.Wait(0.5f);
    game.Look("flight");
    // Counted from the last tap, the pictures are taken at 0.5 s and at 1.65 s.
    game.Wait(1.15f);
    game.Look("drop");
}

/// The napkin is pointed at, and flies away once the smudge is wiped.
void WipeTheBaby(DiaperTable& game) {
    game.WaitForSound("tg-78");
    game.Wait(1);
    game.Look("wipe wish");
    game.ExpectHintOn("Napkin");
    game.Grab("Napkin");
    // Two strokes before the picture and three after it make the five that finish the wiping.
    for (int stroke = 0; stroke < 2; ++stroke) StrokeSmudge(game);
    game.Look("wiping");
    for (int stroke = 0; stroke < 3; ++stroke) StrokeSmudge(game);
    game.Release();
    EXPECT_TRUE(game.IsPlaying("tg-105"));
    game.Wait(0.2f);
    game.Look("napkin flies");
}

// The centre goes first here, while in the undoing it comes after both side tabs.
void PutOnAFreshDiaper(DiaperTable& game) {
    FollowHint(game, nullptr, "BtnDiapers");
    FollowHint(game, "tg-109", "BtnCentre/Open");
    FollowHint(game, "tg-107", "BtnRight/Open");
    FollowHint(game, nullptr, "BtnLeft/Open");
}

TEST(DiaperChange, EachStepIsSpokenAndPointedAt) {
    DiaperTable game;
    game.EnterForChange();
    EXPECT_TRUE(game.IsPlaying("tg-106"));
    EXPECT_TRUE(game.IsPlaying("Kid lounge 2"));
    // The room has begun to speak, but the tab takes no touch yet; tests that tap without
    // following the hints must wait for it.
    EXPECT_FALSE(game.IsTarget("BtnRight"));

    TakeOffTheDiaper(game);
    WipeTheBaby(game);
    PutOnAFreshDiaper(game);
    game.WaitForSound("success");
    game.WaitForSound("tadam6");
    game.Wait(1);
    game.Look("confetti");
    // Need, score and tutorial flag are read before the scene changes, so they must be settled
    // while the room is still open.
    EXPECT_TRUE(BabyNeedController::GetNeedSatisfied(Babyes::Tiba));
    EXPECT_EQ(Progress::game().Score_Task, 10);
    EXPECT_TRUE(Progress::tutorial().IsDiapersTutorial);
    game.WaitForScene("NewSelectionMenu");
}

struct Visit {
    Babyes baby;
    int framesPerSecond;
    IVec2 size;
    const char* language;
};

// googletest sets the parameter before it builds the fixture, so the member initialisers below may
// already call `GetParam()`.
class EveryBaby : public testing::TestWithParam<Visit> {
protected:
    DiaperTable game{
        {.size = GetParam().size, .framesPerSecond = GetParam().framesPerSecond, .language = GetParam().language}};
    const std::string baby = EnumName(GetParam().baby);

    void FinishAndExpectPay() {
        EXPECT_TRUE(game.IsActive("Baby/" + baby));
        // `PlayTo` stops as soon as the step is reached, which leaves both side tabs open for the
        // picture.
        game.PlayTo(game.kCloseFirstTab);
        game.Wait(1);
        game.Look("tabs to close");
        FinishDiaper(game);
        game.WaitForSound("tadam6");
        EXPECT_TRUE(BabyNeedController::GetNeedSatisfied(GetParam().baby));
        EXPECT_EQ(Progress::game().quantityCompletedTasks, 1);
        game.WaitForScene("NewSelectionMenu");
    }
};

TEST_P(EveryBaby, IsChanged) {
    game.EnterForChange(baby);
    FinishAndExpectPay();
}

// `EnterFromBath` gives the baby the bath as its need, so the need that is satisfied at the end is
// the bath's, though the child finishes at the changing table.
TEST_P(EveryBaby, IsDriedAndTheBathIsPaid) {
    game.EnterFromBath(baby);
    game.Wait(3.5f);
    game.Look("wet");
    FinishAndExpectPay();
}

// Each baby appears once, which keeps the generated test names unique. The windows run from 4:3
// (1024x768) to 21:9 (1680x720), the rates from 20 to 144 frames per second.
INSTANTIATE_TEST_SUITE_P(Diapers, EveryBaby,
                         testing::Values(Visit{Babyes::Tiba, 60, {1280, 720}, "English"},
                                         Visit{Babyes::Kitty, 20, {1024, 768}, "Russian"},
                                         Visit{Babyes::Puppy, 144, {1680, 720}, "English"},
                                         Visit{Babyes::Panda, 30, {1280, 720}, "Russian"},
                                         Visit{Babyes::Giraffe, 20, {1280, 720}, "English"},
                                         Visit{Babyes::Unicorn, 60, {1280, 720}, "English"}),
                         [](const auto& visit) { return EnumName(visit.param.baby); });

// Either side tab may go first. The tab just handled is tapped again at its new place: the step
// must stay, and the hint must move to the other side, both when opening and when closing.
TEST(DiaperChange, AChildWhoBeginsOnTheLeftIsPointedToTheRight) {
    DiaperTable game;
    game.EnterForChange();
    game.Tap("BtnLeft");
    game.WaitForStep(game.kOpenSecondTab);
    game.TapAt(game.PlaceOf("BtnLeft/Open"));
    game.ExpectHintOn("BtnRight/Closed");
    EXPECT_EQ(game.CurrentStep(), game.kOpenSecondTab) << "one tab must not count twice";

    game.PlayTo(game.kCloseFirstTab);
    game.Tap("BtnLeft");
    game.WaitForStep(game.kCloseSecondTab);
    game.TapAt(game.PlaceOf("BtnLeft/Closed"));
    game.ExpectHintOn("BtnRight/Open");
    EXPECT_EQ(game.CurrentStep(), game.kCloseSecondTab);
}

TEST(DiaperChange, AQuickChildIsNeitherHeldUpNorMisled) {
    DiaperTable game;
    game.EnterForChange();
    game.PlayTo(game.kThrowAway);
    game.Tap("Trash/Bin");
    // The second tap lands while the diaper is already flying; it must neither throw again nor
    // push the step past `kInFlight`.
    game.TapAt(game.PlaceOf("Trash/Bin"));
    EXPECT_EQ(game.CurrentStep(), game.kInFlight);

    game.PlayTo(game.kPutOnClean);
    game.TapAt(game.PlaceOf("BtnDiapers"));
    game.TapAt(game.PlaceOf("Trash/Bin"));
    // Long enough for a hint to appear after the stray tap on the bin. It must point at the centre
    // tab, which shows that the clean diaper is still on the table.
    game.Wait(6);
    game.ExpectHintOn("BtnCentre/Open");
    EXPECT_EQ(game.CurrentStep(), game.kPutOnClean) << "the bin does not take the clean diaper";

    game.PlayTo(game.kCloseFirstTab);
    // Both tabs are tapped with no wait between them, and both must count: a second later the step
    // is `kDone`.
    game.TapAt(game.PlaceOf("BtnLeft/Open"));
    game.TapAt(game.PlaceOf("BtnRight/Open"));
    game.Wait(1);
    EXPECT_EQ(game.CurrentStep(), game.kDone);
}

TEST(DiaperChange, WithHintsOffNoFingerShows) {
    DiaperTable game({.framesPerSecond = 20});
    Progress::tutorial().isTutorialsEnable = false;
    game.EnterForChange();
    // `PlayTo` can only move forward, so the steps are listed in the order of play.
    for (const int step : {game.kOpenFirstTab, game.kWipe, game.kPutOnClean}) {
        game.PlayTo(step);
        game.Wait(7);
        EXPECT_TRUE(probe::Hints().empty()) << step;
    }
    game.EnterFromBath();
    game.Wait(9);
    EXPECT_TRUE(probe::Hints().empty());
}

// With no baby chosen the room falls back to Tiba, and it begins at the tabs although `preScene`
// names the bath.
TEST(DiaperChange, ADamagedSaveStillPlaysAndPays) {
    DiaperTable game;
    game.Open("MainMenu");
    Progress::game().ChoosedBabyes = Babyes::None;
    Progress::game().preScene = Scenes::BathsRoom;
    game.Open("Diapers");
    // The JSON is cut off in the middle, and is written once the room is open, so it is what a
    // later read of that key finds; the pay of 10 must come all the same.
    Preferences::SetString("Tiba", "{\"Task\":");
    EXPECT_TRUE(game.IsActive("Baby/Tiba"));
    game.WaitForTarget("BtnRight");
    FinishDiaper(game);
    game.WaitForSound("tadam6");
    EXPECT_EQ(Progress::game().Score_Task, 10);
    game.WaitForScene("NewSelectionMenu");
}

TEST(DiaperChange, ThePowderAndTheCreamPlayTheirTrickToTheEnd) {
    DiaperTable game;
    game.EnterForChange();
    for (const char* toy : {"Prusupka", "tube"}) {
        const auto& rig = game.Find(toy).Get<Skeleton>();
        game.Tap(toy);
        EXPECT_TRUE(game.IsPlaying(toy));
        game.Wait(0.4f);
        game.Look(toy);
        // A second tap during the trick must not restart it: a fresh start would put `ClipTime()`
        // back near zero, below the 0.4 s already played.
        game.TapAt(game.PlaceOf(toy));
        EXPECT_EQ(rig.CurrentClip(), "Move");
        EXPECT_GT(rig.ClipTime(), 0.4f);
        game.Wait(1);
        EXPECT_EQ(rig.CurrentClip(), "Idle");
    }
}

}  // namespace
}  // namespace nursery
