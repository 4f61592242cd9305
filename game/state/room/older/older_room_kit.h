#pragma once

#include "game/state/panels/older/older_panel_wiring.h"
#include "game/state/room/older/older_room_view.h"
#include "game/state/room/room_kit.h"

namespace nursery {

/// What the panels of one older room hold.
struct OlderPanels {
    /// The left buttons, from the top. The cloud can show each by its name.
    std::vector<NamedPicture> activities;
    std::vector<RightPanelCategory> lists;
    /// What else the cloud can show. It has the five rooms anyway: "GameKitchen", "GameBathsRoom", ...
    std::vector<NamedPicture> wishes;
};

/// `RoomScene` for an older room: the panels' and the cloud's art is preloaded too.
SceneDefinition OlderRoomScene(Scenes id, std::string art, std::function<void(Scene&)> wire,
                               std::vector<std::string> preload = {});

/// Adds the left, right and top panels to the canvas and the cloud at the point "Wish", and ties them to the view.
void AddOlderPanels(const RoomKit& kit, OlderRoomView& view, const OlderPanels& panels);

/// Adds the room's view, on an object of its own, with its panels. Add any gauge first: it is moved aside for them.
template <class View>
View& AddOlderView(const RoomKit& kit, const OlderPanels& panels) {
    View& view = kit.scene.Create("View").Add<View>();
    AddOlderPanels(kit, view, panels);
    return view;
}

}  // namespace nursery
