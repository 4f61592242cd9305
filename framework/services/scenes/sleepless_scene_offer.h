#pragma once

#include "framework/core/offers/sleepless_scene_base_offer.h"
#include "framework/services/scenes/scene_sets.h"

namespace nursery {

/// Keeps the screen awake in the menu, the house and the care rooms, where a child may only watch for a while.
class SleeplessSceneOffer final : public SleeplessSceneBaseOffer {
public:
    SceneNames ScenesList() const override { return slepless_scenes; }

private:
    SceneNames slepless_scenes = NamesOf({Scenes::BathsRoom, Scenes::Bedroom, Scenes::Diapers, Scenes::GameRoom,
                                          Scenes::Kitchen, Scenes::MainMenu, Scenes::NewSelectionMenu});
};

}  // namespace nursery
