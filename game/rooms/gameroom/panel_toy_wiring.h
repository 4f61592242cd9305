#pragma once

#include "game/rooms/gameroom/scene/toy_kit.h"
#include "game/rooms/gameroom/toy_art.h"

namespace nursery::gameroom {

/// Builds a toy of the games panel into its group of the room, hidden until its turn, with its icon and the panel.
template <class Toy>
Toy& AddPanelToy(const ToyKit& kit, std::string_view name) {
    SceneObject& root = BuildToy(kit.room.scene[name], name);
    SortAsOne(root);
    root.SetActive(false);
    auto& toy = root.Add<Toy>();
    toy._minigameIcon = ToyIcon(name);
    toy._dragAndDropGamesPanel = kit.games;
    return toy;
}

}  // namespace nursery::gameroom
