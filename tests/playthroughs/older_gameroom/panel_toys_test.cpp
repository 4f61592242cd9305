// The tower, the pyramid and the puzzle come from the room's own list here, not from the toys' panel of games.

#include "tests/playthroughs/older_gameroom/older_playroom.h"

namespace nursery::gameroom::older {
namespace {

constexpr int kGames = 3;
/// The picture of the button "4", the last.
constexpr int kLastPicture = 3;

const ItemSelectionPanel& GamesPanel() {
    return *OlderPlayroom::View()._dragAndDropGemesSelectionPanel;
}

bool IsChoiceFree() {
    const auto& buttons = LeftPanel::instance->Buttons;
    return std::ranges::all_of(buttons, [](const auto& button) { return button->interactable; });
}

bool IsLastPictureOut() {
    const PazzleView& puzzle = *OlderPlayroom::View().Pazzle;
    return OlderPlayroom::IsOn(puzzle) && puzzle.PazzleGameItems.at(kLastPicture).RootTopPanel->IsActiveInHierarchy();
}

// Each toy is readied again at every turn: that must neither list it twice nor slide the toys' panel in over it.
TEST(OlderGameRoomPanelToys, ComeBackTurnAfterTurnWithTheirPanelLeftAway) {
    OlderPlayroom room({.framesPerSecond = 30});
    EnterFreePlay(room, "Puppy", Scenes::GameRoom);
    room.WaitUntil(IsChoiceFree, "a free choice");
    for (const std::string toy : {"Tower", "Puzzle", "Piramid", "Tower", "Puzzle"}) {
        room.freeGame = toy;
        room.Tap("LeftPanel/All");
        bool hasBeenOut = false;
        bool hasShownTheLastPicture = false;
        room.PlayUntil(
            [&] {
                EXPECT_FALSE(GamesPanel().IsOpen()) << toy;
                hasBeenOut = hasBeenOut || OlderPlayroom::IsOut(toy);
                hasShownTheLastPicture = hasShownTheLastPicture || IsLastPictureOut();
                return hasBeenOut && IsChoiceFree() && !OlderPlayroom::IsOut(toy);
            },
            toy);
        // The child always picks the last picture.
        EXPECT_EQ(hasShownTheLastPicture, toy == "Puzzle") << toy;
    }
    EXPECT_EQ(std::ssize(GamesPanel().ProductsItemsButtons()), kGames);
}

}  // namespace
}  // namespace nursery::gameroom::older
