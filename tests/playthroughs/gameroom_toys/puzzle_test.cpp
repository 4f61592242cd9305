#include <random>

#include "game/rooms/gameroom/puzzle/pazzle_view.h"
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

    /// Window pixels to a world unit, from two places on the board.
    float PixelsPerUnit() const {
        const std::string targets = "Puzzle/Board" + _picture + "/Targets/T";
        const float units = glm::distance(Vec2(game.Find(targets + "1").transform().Position()),
                                          Vec2(game.Find(targets + "2").transform().Position()));
        return glm::distance(Home(1), Home(2)) / units;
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

// Let go within a unit of its place, a piece snaps in: anywhere on its quarter of the board, and a little beyond.
TEST_F(Puzzle, APieceSnapsInWithinAUnitOfItsPlace) {
    ChoosePicture(0);
    const struct {
        int piece;
        Vec2 off;
        bool isPlaced;
    } kDrops[] = {{1, {0.6f, 0.6f}, true}, {2, {0.99f, 0}, true}, {3, {0, 1.01f}, false}, {4, {-0.72f, 0.72f}, false}};
    for (const auto& [piece, off, isPlaced] : kDrops) {
        game.Drag(Piece(piece), Home(piece) + off * PixelsPerUnit());
        game.Wait(0.6f);
        EXPECT_EQ(game.IsTarget(Piece(piece)), !isPlaced) << piece;
    }
}

// A rough child aims at the board, not at the place: wherever on the board a piece is let go, it snaps in two times
// in five, so that four pieces take ten drops or so.
TEST_F(Puzzle, AChildWhoDropsThePiecesAnywhereOnTheBoardSoonSetsThemAll) {
    constexpr int kMostDrops = 30;
    ChoosePicture(0);
    std::mt19937 chance(7);
    const auto between = [&chance](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(chance);
    };
    // The board is the four places, and half a place more each way.
    const float halfPlace = glm::distance(Home(1), Home(2)) / 2;
    const Vec2 low = glm::min(Home(1), Home(4)) - halfPlace;
    const Vec2 high = glm::max(Home(1), Home(4)) + halfPlace;
    int drops = 0;
    for (; drops < kMostDrops; ++drops) {
        std::vector<int> loose;
        for (int number = 1; number <= kPieces; ++number) {
            if (game.IsTarget(Piece(number))) loose.push_back(number);
        }
        if (loose.empty()) break;
        const int piece = loose.at(std::uniform_int_distribution<std::size_t>(0, loose.size() - 1)(chance));
        game.Drag(Piece(piece), {between(low.x, high.x), between(low.y, high.y)});
        game.Wait(0.5f);
    }
    WaitForOutcomes(1);
    EXPECT_LT(drops, kMostDrops);
}

// A child who misses grabs the piece again at once: it leaves its flight back for the finger.
TEST_F(Puzzle, APieceCaughtOnItsWayBackFollowsTheFinger) {
    ChoosePicture(0);
    game.Drag(Piece(2), Home(1));
    game.Wait(0.1f);
    game.GrabAt(game.PlaceOf(Piece(2)));
    game.SlideTo(Home(2), 0.2f);
    EXPECT_LT(glm::distance(game.PlaceOf(Piece(2)), Home(2)), 1.0f);
    game.Release();
    game.Wait(0.6f);
    EXPECT_FALSE(game.IsTarget(Piece(2))) << "it flew back to the tray";
    EXPECT_EQ(game.PlaceOf(Piece(2)), Home(2));
}

// The older room starts the picture anew at each pick: the pieces set before are back in the tray, to be set again.
TEST_F(Puzzle, APictureStartedAgainHasAllItsPiecesLoose) {
    ChoosePicture(0);
    std::vector<Vec2> tray;
    for (int number = 1; number <= kPieces; ++number) tray.push_back(game.PlaceOf(Piece(number)));
    for (int number = 1; number < kPieces; ++number) {
        game.Drag(Piece(number), Home(number));
        game.Wait(1);
    }
    PazzleView::instance->SetPuzzle(0);
    game.Wait(0.5f);
    game.Look("the duck in pieces again");
    for (int number = 1; number <= kPieces; ++number) {
        EXPECT_TRUE(game.IsTarget(Piece(number))) << number;
        EXPECT_EQ(game.PlaceOf(Piece(number)), tray.at(static_cast<std::size_t>(number - 1))) << number;
    }
    for (int number = 1; number <= kPieces; ++number) {
        game.Drag(Piece(number), Home(number));
        game.Wait(0.5f);
    }
    WaitForOutcomes(1);
    EXPECT_TRUE(outcomes[0].isWon);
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
