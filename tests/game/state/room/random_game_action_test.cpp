#include "game/state/minigames/random_game_action.h"

#include <gmock/gmock.h>

#include "game/state/panels/older/left_panel.h"
#include "game/state/record/progress.h"
#include "tests/support/frames.h"

namespace nursery {
namespace {

using testing::ElementsAre;

class FreePlay : public testing::Test {
protected:
    FreePlay() {
        Progress::game().typeGame = TypeGame::Random;
        panel.Buttonpressed.IsPressed = true;
        play.EndAllGame += Note("ran out");
    }

    Action Note(std::string what) {
        return Unowned([this, what] { happened.push_back(what); });
    }
    /// Asks for an activity which, once it runs, has a way of being cut short, as a list or a toy has.
    void Ask(const std::string& name) {
        play.StartMiniGame(name, Unowned([this, name] {
                               happened.push_back(name);
                               play.EndGameAction = Note("cut short");
                           }));
    }
    /// One that only ends by itself, as the gift box does.
    void AskWithNoWayToCutShort(const std::string& name) { play.StartMiniGame(name, Note(name)); }
    void End() {
        play.EndMiniGame(1);
        RunSeconds(1.1f);
    }

    LeftPanel& panel = NewScene().Create("LeftPanel").Add<LeftPanel>();
    RandomGameAction play;
    std::vector<std::string> happened;
};

TEST_F(FreePlay, TheLastActivityAskedForFollowsTheRunningOne) {
    for (const char* name : {"Bib", "Bottle", "Blender"}) Ask(name);
    End();
    EXPECT_THAT(happened, ElementsAre("Bib", "cut short", "Blender"));

    Ask("Blender");
    End();
    EXPECT_THAT(happened, ElementsAre("Bib", "cut short", "Blender", "cut short", "ran out"));
    EXPECT_FALSE(panel.Buttonpressed.IsPressed);
}

TEST_F(FreePlay, AFollowUpIsDroppedOnceItsButtonIsLetGo) {
    Ask("Bib");
    Ask("Bottle");
    panel.Buttonpressed.IsPressed = false;
    End();
    Ask("Blender");
    EXPECT_THAT(happened, ElementsAre("Bib", "cut short", "ran out"));
}

TEST_F(FreePlay, AnActivityIsNeverCutShortWithTheWayOfAnEarlierOne) {
    Ask("Bib");
    End();
    panel.Buttonpressed.IsPressed = true;
    AskWithNoWayToCutShort("Box");
    Ask("Bottle");
    EXPECT_THAT(happened, ElementsAre("Bib", "ran out", "Box"));
    End();
    EXPECT_THAT(happened, ElementsAre("Bib", "ran out", "Box", "Bottle"));
}

/// A child who sees an activity over and taps its button straight away, before the wait is out, plays it again.
TEST_F(FreePlay, AnActivityAskedForAgainAsItEndsByItselfRunsAgain) {
    Ask("Pistol");
    play.EndMiniGame(0.3f);
    EXPECT_FALSE(panel.Buttonpressed.IsPressed) << "its button is let go at once";
    panel.Buttonpressed.IsPressed = true;
    Ask("Pistol");
    RunSeconds(0.4f);
    EXPECT_THAT(happened, ElementsAre("Pistol", "Pistol"));
    EXPECT_EQ(play.CurentStatus, RandomGameAction::Status::Action);
}

TEST_F(FreePlay, TheCampaignIgnoresIt) {
    Progress::game().typeGame = TypeGame::Campaign;
    Ask("Bib");
    End();
    EXPECT_THAT(happened, ElementsAre());
}

}  // namespace
}  // namespace nursery
