#pragma once

#include <string>

#include "engine/scene/scene.h"
#include "game/aquarium/kit/item_renderer.h"
#include "game/aquarium/kit/skip_button.h"

namespace nursery::aquarium {

/// What every aquarium scene has.
struct AquariumKit {
    Scene& scene;
    /// The overlay canvas "Hud", with home, pause and skip; presses on it never reach the icons.
    SceneObject& hud;
    SkipButton& skip;
};

/// Call it first. It adds the camera, the interface check, the home and pause buttons (the back key opens the pause),
/// and the skip button, which fades in after `ProgressBarFilling::_duration` and leads to `nextScene`. From the
/// scene's art it needs the overlay canvas "Hud".
AquariumKit AddAquariumKit(Scene& scene, const std::string& nextScene);

/// Makes an icon of a drawn object with a collider, at the icons' resting order.
PurchasableItem& AddIcon(SceneObject& drawn, ItemType type);

/// The icons of one inventory, named after their types, from `first` on.
Icons AddIcons(SceneObject& inventory, ItemType first, int count = 5);

/// Lets the inventory's icons show only inside its "Window", a drawn shape that is hidden for it (a dragged icon shows
/// everywhere), and holds its scroll view still while one is dragged.
void AddInventoryWindow(SceneObject& inventory, const Icons& icons);

/// Starts the tank's life: the bubbles of every emitter below "Bubbles", the sway of everything below "Sway", and the
/// shimmer of "Light". What is missing is left out, so every aquarium scene can use it.
void AnimateTank(SceneObject& tank);

}  // namespace nursery::aquarium
