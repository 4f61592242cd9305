#pragma once

#include "game/rooms/gameroom/older/gameroom_view.h"
#include "game/state/campaign/game_manager.h"
#include "tests/harness/older_rooms.h"
#include "tests/harness/players/gameroom_player.h"

namespace nursery::gameroom::older {

/// The campaign's step in the game room.
inline constexpr int kPlayStep = 3;

/// Plays the older game room by touch, on any game, as a child who does what the cloud asks and plays each toy as
/// the newer room's player does.
class OlderPlayroomChild {
public:
    explicit OlderPlayroomChild(Game& game) : _game(game) {}

    static GameRoomView& View() { return *GameRoomView::instance; }
    static bool IsListOpen(const std::string& list) {
        const RightPanel& panel = *RightPanel::instance;
        return panel.IsOpen && panel.ScrollReck->content && panel.ScrollReck->content->object().name() == list;
    }
    /// The left button that stands for a toy of the cloud.
    static std::string ButtonFor(const std::string& wish) {
        return wish == "Tower" || wish == "Piramid" || wish == "Puzzle" ? "All" : wish;
    }

    /// In free play, what the child picks from the list of games.
    std::string freeGame;

    /// Does what the cloud or the open list asks, or plays on with the toy that is out.
    void Act() {
        const std::string wish = CloudWish();
        if (_game.IsActive("Wardrobe")) {
            Dress();
        } else if (IsListOpen("1")) {
            _game.Tap(RightPanel::instance->IsChoseItem ? "RightPanel/Tick" : "1/2");
        } else if (IsListOpen("3")) {
            _game.Tap("3/" + (View().next.empty() ? freeGame : View().next));
        } else if (IsListOpen("2")) {
            _game.Tap("2/4");  // The last picture.
        } else if (!wish.empty() && _game.IsTarget("LeftPanel/" + ButtonFor(wish))) {
            _game.Tap("LeftPanel/" + ButtonFor(wish));
        } else {
            _toys.Act();
        }
    }

    void PlayUntil(const std::function<bool()>& condition, std::string_view what) {
        for (int move = 0; !condition(); ++move) {
            if (move > kMostMoves) _game.Stuck(what);
            Act();
        }
    }

private:
    static constexpr int kMostMoves = 3000;
    static constexpr float kDressSeconds = 0.6f;

    /// A costume, a hat and shoes, and the tick.
    void Dress() {
        for (const char* piece : {"2/2", "5/_13", "1/4"}) {
            const std::string column(piece, 1);
            _game.Tap("Tabs/Row/" + column);
            _game.Tap(std::string("Window/") + piece);
            _game.Wait(kDressSeconds);
        }
        _game.Look("dressed");
        _game.Tap("Wardrobe/Stage/Confirm");
    }

    Game& _game;
    GameRoomPlayer _toys{_game};
};

/// A game of the older generation in the game room, with that child.
class OlderPlayroom : public Game {
public:
    explicit OlderPlayroom(DriverOptions options = {}) : Game(Older(options)) {}

    static GameRoomView& View() { return OlderPlayroomChild::View(); }
    static bool IsInGameRoom() { return probe::SceneName() == "GameRoom" && !probe::IsLoading(); }
    static bool IsListOpen(const std::string& list) { return OlderPlayroomChild::IsListOpen(list); }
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
    static std::string ButtonFor(const std::string& wish) { return OlderPlayroomChild::ButtonFor(wish); }

    void Act() { _child.Act(); }
    void PlayUntil(const std::function<bool()>& condition, std::string_view what) { _child.PlayUntil(condition, what); }

private:
    OlderPlayroomChild _child{*this};

public:
    /// In free play, what the child picks from the list of games.
    std::string& freeGame = _child.freeGame;
};

}  // namespace nursery::gameroom::older
