/*
 * Makes the living room's tank the way into the three aquarium scenes, and sets it moving with its
 * saved decor on show.
 */
#include "game/aquarium/decor/decor_target.h"
#include "game/aquarium/entry/aquarium.h"
#include "game/aquarium/scene/aquarium_kit.h"
#include "game/hub/scene/wiring.h"

namespace nursery::hub {

void WireAquarium(Scene& house) {
    SceneObject& tank = house["LivingRoom/Aquarium"];
    auto& aquarium = tank.Add<aquarium::Aquarium>();
    for (const auto& [name, scene] :
         {std::pair("Cleaning", Scenes::AquariumCleaning), std::pair("Decorating", Scenes::AquariumDecor),
          std::pair("Feeding", Scenes::AquariumFeeding)}) {
        // Buttons are found by name, so each name in the list must match a child of "Buttons" in
        // the scene.
        SceneObject& button = tank["Buttons"][name];
        button.Add<aquarium::AquariumButton>()._targetScene = scene;
        aquarium._buttons.push_back(button);
    }
    aquarium::AnimateTank(tank["Tank"]);
    aquarium::ShowSavedDecor(tank["Tank/Decor"]);
}

}  // namespace nursery::hub
