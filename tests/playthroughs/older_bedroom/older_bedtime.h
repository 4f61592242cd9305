#pragma once

#include "game/rooms/bedroom/older/bedroom_view.h"
#include "game/state/campaign/game_manager.h"
#include "game/state/clouds/cloud.h"
#include "game/state/panels/indicator_panel.h"
#include "tests/harness/older_rooms.h"

namespace nursery::bedroom {

/// The campaign's steps in the bedroom.
inline constexpr int kNightStep = 0;
inline constexpr int kDayStep = 6;

/// Plays the older bedroom by touch, on any game, as a child who follows the cloud.
class OlderBedtimeChild {
public:
    explicit OlderBedtimeChild(Game& game) : _game(game) {}

    /// Does what the cloud asks, or plays on with what is out; waits a moment if there is nothing to do.
    void Act() {
        const std::string wish = CloudWish();
        if (_game.IsActive("Constructor")) {
            BuildMobile();
        } else if (IsListOpen("1")) {
            TapShownItem("/Viewport/1/");
        } else if (IsListOpen("Bedcover")) {
            _game.Tap(_game.IsActive("Blanket2") ? "RightPanel/Tick" : "Bedcover/2");
        } else if (_game.IsTarget("Mobile")) {
            _game.Tap("Mobile");
        } else if (_game.IsTarget("MusicBox")) {
            _game.Tap("MusicBox");
        } else if (wish == "LightSwitch" && _game.IsTarget("Lamp")) {
            _game.Tap("Lamp");
        } else if (wish == "Bed" && _game.IsTarget("Cradle")) {
            _game.Tap("Cradle");
        } else if (wish == "Bedcover" && _game.IsTarget("NightBlanket")) {
            _game.Drag("NightBlanket", _game.PlaceOf("NightBlanket") + Vec2(300, 0));
        } else if (!wish.empty() && !IsPacifierGivenBack(wish) && _game.IsTarget("LeftPanel/" + wish)) {
            _game.Tap("LeftPanel/" + wish);
        } else {
            _game.Wait(kGlance);
        }
    }

    void PlayUntil(const std::function<bool()>& condition, std::string_view what) {
        for (int move = 0; !condition(); ++move) {
            if (move > kMostMoves) _game.Stuck(what);
            Act();
        }
    }

    static bool IsListOpen(const std::string& list) {
        const RightPanel& panel = *RightPanel::instance;
        return panel.IsOpen && panel.ScrollReck->content && panel.ScrollReck->content->object().name() == list;
    }

private:
    static constexpr int kMostMoves = 3000;
    static constexpr float kGlance = 0.25f;

    /// The cloud for the pacifier is on its way out: the baby has it already, so its button is left alone.
    bool IsPacifierGivenBack(const std::string& wish) const { return wish == "Nipple" && _game.IsActive("TakeBack"); }

    /// Whichever item of the open list is in view: the list may have been scrolled anywhere.
    void TapShownItem(std::string_view list) {
        for (const auto& target : probe::Targets()) {
            if (target.name.find(list) != std::string::npos) return _game.TapAt(target.box.Center());
        }
        _game.Wait(kGlance);
    }

    static bool IsShown(std::string_view list) {
        return std::ranges::any_of(probe::Targets(),
                                   [list](const auto& target) { return target.name.find(list) != std::string::npos; });
    }

    /// Without the guide, which shows no tick: a top, a toy for every place, and the tick.
    void BuildMobile() {
        if (_game.IsTarget("Bench/Tick")) {
            TapShownItem("/Column/Tops");
            TapShownItem("/Column/Toys");
            _game.Tap("Bench/Tick");
        } else {
            FollowGuide();
        }
    }

    /// A top, then the fourth toy or another in view, and a tap on its place, four times over.
    void FollowGuide() {
        for (const auto& target : probe::Targets()) {
            if (target.name.ends_with("Hook/Toy")) {
                _game.TapAt(target.box.Center());
                return;
            }
        }
        // Where it is now: the list may have been scrolled, and may still be gliding.
        if (IsShown("/Column/Toys4")) {
            TapShownItem("/Column/Toys4");
        } else if (IsShown("/Column/Toys")) {
            TapShownItem("/Column/Toys");
        } else if (_game.IsTarget("Tops2")) {
            _game.Tap("Tops2");
        } else {
            _game.Wait(kGlance);
        }
    }

    Game& _game;
};

/// A game of the older generation in the bedroom, with a player that follows the cloud.
class OlderBedtime : public Game {
public:
    explicit OlderBedtime(DriverOptions options = {}) : Game(Older(options)) {}

    static BedroomView& View() { return *BedroomView::instance; }
    static std::string_view Clip() { return BedroomView::Baby().nameCurrentAnim(); }
    static float Fill() { return IndicatorPanel::instance->FillAmountPersent(); }
    static bool IsInBedroom() { return probe::SceneName() == "Bedroom" && !probe::IsLoading(); }
    static bool IsListOpen(const std::string& list) { return OlderBedtimeChild::IsListOpen(list); }

    void Act() { _child.Act(); }
    void PlayUntil(const std::function<bool()>& condition, std::string_view what) { _child.PlayUntil(condition, what); }

private:
    OlderBedtimeChild _child{*this};
};

}  // namespace nursery::bedroom
