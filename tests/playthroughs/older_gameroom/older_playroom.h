#pragma once

#include "game/rooms/gameroom/older/gameroom_view.h"
#include "game/state/campaign/game_manager.h"
#include "tests/harness/older_rooms.h"
#include "tests/harness/players/gameroom_player.h"

namespace nursery::gameroom::older {

/// The campaign's step in the game room.
inline constexpr int kPlayStep = 3;

/// A game of the older generation in the game room, with a child who does what the cloud asks, and plays each toy as
/// the newer room's player does.
class OlderPlayroom : public Game {
public:
    explicit OlderPlayroom(DriverOptions options = {}) : Game(Older(options)) {}

    static GameRoomView& View() { return *GameRoomView::instance; }
    static bool IsInGameRoom() { return probe::SceneName() == "GameRoom" && !probe::IsLoading(); }
    static bool IsListOpen(const std::string& list) {
        const RightPanel& panel = *RightPanel::instance;
        return panel.IsOpen && panel.ScrollReck->content && panel.ScrollReck->content->object().name() == list;
    }
    /// Whether the toy of that name in the cloud, or the wardrobe, is out: "Rattle" once a rattle has been chosen.
    static bool IsOut(const std::string& toy) {
        const GameRoomView& view = View();
        if (toy == "Rattle") return IsOn(*view.Rattle);
        if (toy == "Sharmanka") return IsOn(*view.MusicBox);
        if (toy == "Clothes") return IsOn(*view.ClothesConstructo);
        if (toy == "Box") return IsOn(*view.GiftBox);
        if (toy == "Tower") return IsOn(*view.TowerBloc);
        if (toy == "Piramid") return IsOn(*view.Pyramids);
        return IsOn(*view.Pazzle);
    }
    static bool IsOn(const Component& toy) { return toy.object().IsActiveInHierarchy(); }
    /// The left button that stands for a toy of the cloud.
    static std::string ButtonFor(const std::string& wish) {
        return wish == "Tower" || wish == "Piramid" || wish == "Puzzle" ? "All" : wish;
    }

    /// Does what the cloud or the open list asks, or plays on with the toy that is out.
    void Act() {
        const std::string wish = CloudWish();
        if (IsActive("Wardrobe")) {
            Dress();
        } else if (IsListOpen("1")) {
            Tap(RightPanel::instance->IsChoseItem ? "RightPanel/Tick" : "1/2");
        } else if (IsListOpen("3")) {
            Tap("3/" + (View().next.empty() ? freeGame : View().next));
        } else if (IsListOpen("2")) {
            Tap("2/4");  // The last picture.
        } else if (!wish.empty() && IsTarget("LeftPanel/" + ButtonFor(wish))) {
            Tap("LeftPanel/" + ButtonFor(wish));
        } else {
            _toys.Act();
        }
    }

    void PlayUntil(const std::function<bool()>& condition, std::string_view what) {
        for (int move = 0; !condition(); ++move) {
            if (move > kMostMoves) Stuck(what);
            Act();
        }
    }

    /// In free play, what the child picks from the list of games.
    std::string freeGame;

    /// A costume, a hat and shoes, and the tick.
    void Dress() {
        for (const char* piece : {"2/2", "5/_13", "1/4"}) {
            const std::string column(piece, 1);
            Tap("Tabs/Row/" + column);
            Tap(std::string("Window/") + piece);
            Wait(kDressSeconds);
        }
        Look("dressed");
        Tap("Wardrobe/Stage/Confirm");
    }

private:
    static constexpr int kMostMoves = 3000;
    static constexpr float kDressSeconds = 0.6f;

    GameRoomPlayer _toys{*this};
};

}  // namespace nursery::gameroom::older
