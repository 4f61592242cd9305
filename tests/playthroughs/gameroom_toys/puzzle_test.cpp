#include "tests/playthroughs/gameroom_toys/toy_visit.h"

namespace nursery::gameroom {
namespace {

/// Row 7 plays the puzzle first.
constexpr int kPuzzleRow = 7;
constexpr int kPieces = 4;

class Puzzle : public ToyVisit {
protected:
    void ChoosePicture(int picture) {
        Begin(kPuzzleRow);
        WaitForTurn("Puzzle");
        PickFromPanel("Games2");
        game.Look("the pictures");
        game.Tap("Pictures" + std::to_string(picture));
        game.WaitUntil([&] { return game.IsTarget(Piece(1)); }, "the pieces");
    }

    std::string Piece(int number) const { return "Puzzle/Tray" + _picture + "/" + std::to_string(number); }
    Vec2 Home(int number) const {
        return game.PlaceOf("Puzzle/Board" + _picture + "/Targets/T" + std::to_string(number));
    }

    std::string _picture = "Duck";
};

TEST_F(Puzzle, FourPiecesDraggedHomeWin) {
    ChoosePicture(0);
    game.Look("four loose pieces");
    for (int number = 1; number <= kPieces; ++number) {
        game.Drag(Piece(number), Home(number));
        game.Wait(0.5f);
    }
    game.Look("the duck is whole");
    EXPECT_FALSE(game.IsTarget(Piece(1)));
    WaitForOutcomes(1);
    EXPECT_TRUE(outcomes[0].isWon);
}

TEST_F(Puzzle, APieceLetGoAwayFromHomeFliesBack) {
    ChoosePicture(0);
    const Vec2 start = game.PlaceOf(Piece(2));
    game.Drag(Piece(2), Home(1));
    game.Wait(0.6f);
    EXPECT_EQ(game.PlaceOf(Piece(2)), start);
    EXPECT_TRUE(game.IsTarget(Piece(2)));
}

TEST_F(Puzzle, AnotherToyFromThePanelIsRefused) {
    Begin(kPuzzleRow);
    WaitForTurn("Puzzle");
    game.WaitUntil([&] { return game.IsTarget("Games0"); }, "the games panel");
    game.Tap("Games0");
    game.Wait(0.5f);
    EXPECT_TRUE(game.IsTarget("Games2"));
    EXPECT_EQ(Playroom::Baby().NameCurrentAnim(), "4_FailPlay");
    PickFromPanel("Games2");
    game.WaitUntil([&] { return game.IsTarget("Pictures0"); }, "the pictures");
}

TEST_F(Puzzle, TheGhostPieceOnlyShowsTheWay) {
    _picture = "Bear";
    ChoosePicture(1);
    game.WaitUntil([&] { return game.Find("Puzzle/TrayBear").Children().size() > kPieces; }, "the ghost");
    game.Look("the ghost shows the way");
    for (const probe::Target& target : probe::Targets()) EXPECT_EQ(target.name.find("Ghost"), std::string::npos);
    game.Wait(3.2f);
    EXPECT_EQ(game.Find("Puzzle/TrayBear").Children().size(), kPieces) << "the ghost was left behind";
}

}  // namespace
}  // namespace nursery::gameroom
