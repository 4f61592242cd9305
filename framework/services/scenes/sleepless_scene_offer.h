#pragma once

#include "framework/core/offers/sleepless_scene_base_offer.h"
#include "framework/services/scenes/scenes.h"

namespace nursery {

/// Keeps the screen awake in the menu, the house and the care rooms, where a child may only watch for a while.
class SleeplessSceneOffer final : public SleeplessSceneBaseOffer {
public:
    SleeplessSceneOffer() {
        using enum Scenes;
        for (const Scenes scene : {BathsRoom, Bedroom, Diapers, GameRoom, Kitchen, MainMenu, NewSelectionMenu}) {
            Utils::Add(slepless_scenes, scene);
        }
    }

    SceneNames ScenesList() const override { return slepless_scenes; }

private:
    SceneNames slepless_scenes;
};

}  // namespace nursery
