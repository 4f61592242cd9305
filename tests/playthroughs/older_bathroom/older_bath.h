#pragma once

#include "game/rooms/bathroom/older/bath_view.h"
#include "game/state/campaign/game_manager.h"
#include "tests/harness/older_rooms.h"
#include "tests/harness/players/bathroom_player.h"

namespace nursery::bathroom {

/// The campaign's step in the bathroom.
inline constexpr int kBathStep = 5;

/// Plays the older bathroom by touch, on any game, as a child who follows the cloud.
class OlderBathChild {
public:
    explicit OlderBathChild(Game& game) : _game(game) {}

    static BathView& View() { return *BathView::instance; }
    static bool IsListOpen(const std::string& list) {
        const RightPanel& panel = *RightPanel::instance;
        return panel.IsOpen && panel.ScrollReck->content && panel.ScrollReck->content->object().name() == list;
    }

    /// Does what the cloud asks, or plays on with what is out; waits a moment if there is nothing to do.
    void Act() {
        const std::string wish = CloudWish();
        if (IsListOpen("1")) {
            PlayWithToys();
        } else if (IsListOpen("2")) {
            _game.Tap(wish == "Pistol" ? "2/Pistol" : "2/Duck");
        } else if (_game.IsTarget("Sponge") || _game.IsTarget("Shower") || _game.IsTarget("ShampooBottle") ||
                   _game.IsTarget("HeadFoam") || _game.IsTarget("Pistol")) {
            _washer.Act();
        } else if (wish == "Duck" || wish == "Pistol") {
            _game.Tap("LeftPanel/All");
        } else if (!wish.empty() && _game.IsTarget("LeftPanel/" + wish)) {
            _game.Tap("LeftPanel/" + wish);
        } else {
            _game.Wait(0.25f);
        }
    }

    void PlayUntil(const std::function<bool()>& condition, std::string_view what) {
        for (int move = 0; !condition(); ++move) {
            if (move > kMostMoves) _game.Stuck(what);
            Act();
        }
    }

private:
    static constexpr int kMostMoves = 2000;
    static constexpr float kToySeconds = 10.5f;

    void PlayWithToys() {
        if (View().oneGame && View().nameAnim.empty()) {
            _game.Tap("RightPanel/Tick");
            return;
        }
        if (View().nameAnim.empty()) _game.Tap("1/2");
        _game.Wait(kToySeconds);
    }

    Game& _game;
    BathroomPlayer _washer{_game};
};

/// A game of the older generation in the bathroom, with a player that follows the cloud.
class OlderBath : public Game {
public:
    explicit OlderBath(DriverOptions options = {}) : Game(Older(options)) {}

    static BathView& View() { return *BathView::instance; }
    static std::string_view Clip() { return View().SelectedBaby().nameCurrentAnim(); }
    static bool IsListOpen(const std::string& list) { return OlderBathChild::IsListOpen(list); }

    void Act() { _child.Act(); }
    void PlayUntil(const std::function<bool()>& condition, std::string_view what) { _child.PlayUntil(condition, what); }

    static bool IsInBath() { return probe::SceneName() == "BathsRoom" && !probe::IsLoading(); }

    /// Until the bathroom has been left for the changing table.
    void PlayToTowel() {
        PlayUntil([] { return !IsInBath(); }, "the towel");
        WaitForScene("Diapers");
    }

private:
    OlderBathChild _child{*this};
};

}  // namespace nursery::bathroom
