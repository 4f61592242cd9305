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

/// A game of the older generation in the bedroom, with a player that follows the cloud.
class OlderBedtime : public Game {
public:
    explicit OlderBedtime(DriverOptions options = {}) : Game(Older(options)) {}

    static BedroomView& View() { return *BedroomView::instance; }
    static std::string_view Clip() { return BedroomView::Baby().nameCurrentAnim(); }
    static float Fill() { return IndicatorPanel::instance->FillAmountPersent(); }
    static bool IsInBedroom() { return probe::SceneName() == "Bedroom" && !probe::IsLoading(); }
    static bool IsListOpen(const std::string& list) {
        const RightPanel& panel = *RightPanel::instance;
        return panel.IsOpen && panel.ScrollReck->content && panel.ScrollReck->content->object().name() == list;
    }

    /// Does what the cloud asks, or plays on with what is out; waits a moment if there is nothing to do.
    void Act() {
        const std::string wish = CloudWish();
        if (IsActive("Constructor")) {
            BuildMobile();
        } else if (IsListOpen("1")) {
            TapShownItem("/Viewport/1/");
        } else if (IsListOpen("Bedcover")) {
            Tap(IsActive("Blanket2") ? "RightPanel/Tick" : "Bedcover/2");
        } else if (IsTarget("Mobile")) {
            Tap("Mobile");
        } else if (IsTarget("MusicBox")) {
            Tap("MusicBox");
        } else if (wish == "LightSwitch" && IsTarget("Lamp")) {
            Tap("Lamp");
        } else if (wish == "Bed" && IsTarget("Cradle")) {
            Tap("Cradle");
        } else if (wish == "Bedcover" && IsTarget("NightBlanket")) {
            Drag("NightBlanket", PlaceOf("NightBlanket") + Vec2(300, 0));
        } else if (wish == "Nipple" && IsActive("TakeBack")) {
            Wait(kGlance);  // The cloud is on its way out: the baby has the pacifier.
        } else if (!wish.empty() && IsTarget("LeftPanel/" + wish)) {
            Tap("LeftPanel/" + wish);
        } else {
            Wait(kGlance);
        }
    }

    void PlayUntil(const std::function<bool()>& condition, std::string_view what) {
        for (int move = 0; !condition(); ++move) {
            if (move > kMostMoves) Stuck(what);
            Act();
        }
    }

    /// Whichever item of the open list is in view: the list may have been scrolled anywhere.
    void TapShownItem(std::string_view list) {
        for (const auto& target : probe::Targets()) {
            if (target.name.find(list) != std::string::npos) return TapAt(target.box.Center());
        }
        Wait(kGlance);
    }

    /// A top, then a toy and a tap on its place, four times over.
    void BuildMobile() {
        for (const auto& target : probe::Targets()) {
            if (target.name.ends_with("Hook/Toy")) {
                TapAt(target.box.Center());
                return;
            }
        }
        if (IsTarget("Toys4")) {
            Tap("Toys4");
        } else if (IsTarget("Tops2")) {
            Tap("Tops2");
        } else {
            Wait(kGlance);
        }
    }

private:
    static constexpr int kMostMoves = 3000;
    static constexpr float kGlance = 0.25f;
};

}  // namespace nursery::bedroom
