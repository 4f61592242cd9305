#include "game/rooms/gameroom/older/gameroom_script.h"
#include "game/rooms/gameroom/older/gameroom_view.h"

// Free play: every left button starts its toy, or opens its list, through the sequencer, which lets one game run at a
// time and starts the next once the one before has ended.

namespace nursery::gameroom::older {
namespace {

/// The sequencer's name for a game of the list, which no left button stands for.
constexpr char kListedGame[] = "new";

}  // namespace

void GameRoomView::FreePlayLeftClick(const std::string& btn) {
    // The right panel's closing asks which list it was.
    if (btn == buttons::kRattle || btn == buttons::kGames) CurentBtn = btn;
    RandomGameA.StartMiniGame(btn, FreePlayActivity(btn));
}

Action GameRoomView::FreePlayActivity(const std::string& btn) {
    if (btn == buttons::kClothes) return Bind(this, &GameRoomView::OpenClothes);
    if (btn == buttons::kSharmanka) return Bind(this, &GameRoomView::OpenMusicBox);
    if (btn == buttons::kGiftBox) return Bind(this, &GameRoomView::OpenGiftBox);
    if (btn == buttons::kRattle) return Bind(this, [this] { BrowseList(kRattles); });
    if (btn == buttons::kGames) {
        return Bind(this, [this] {
            if (IsLeftPressed()) SayWhichGame();
            BrowseList(kGames);
        });
    }
    return nullptr;
}

void GameRoomView::FreePlayGame(const std::string& name) {
    if (PanelToy* toy = ListedToy(name)) {
        RandomGameA.StartMiniGame(kListedGame, Bind(this, [this, toy] { OpenPanelToy(*toy); }));
    } else {
        RandomGameA.StartMiniGame(kListedGame, Bind(this, [this] { BrowseList(kPictures); }));
    }
}

void GameRoomView::FreePlayPicture(int number) {
    RandomGameA.StartMiniGame("", Bind(this, [this, number] {
                                  ShowList(false, kPictures);
                                  OpenPuzzle(number);
                              }));
}

// Once a rattle has been chosen from its list the rattle comes out; any other list has done its job.
void GameRoomView::FreePlayListClosed() {
    if (CurentBtn == buttons::kRattle) {
        OpenRattle();
    } else {
        RandomGameA.EndMiniGame(kListSlideSeconds);
    }
}

}  // namespace nursery::gameroom::older
