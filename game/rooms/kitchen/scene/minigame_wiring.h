#pragma once

#include "game/rooms/kitchen/feeding/spoon.h"
#include "game/state/room/room_kit.h"

namespace nursery::kitchen {

// Each function sets up one minigame on the objects of "scenes/kitchen".

BaseMiniGame& WireBibs(const RoomKit& kit);
BaseMiniGame& WireCookies(const RoomKit& kit);
BaseMiniGame& WireCleanFace(Scene& scene);
BaseMiniGame& WireDummy(Scene& scene);
BaseMiniGame& WireFly(Scene& scene, BaseMiniGame& dummy);

/// Makes the object "Spoon" draggable, with a hollow that meets the food and the mouth.
Spoon& WireSpoon(Scene& scene);

struct Cooking {
    BaseMiniGame& bottle;
    BaseMiniGame& juice;
    BaseMiniGame& porridge;
    BaseMiniGame& feeding;
};

/// The tray of ingredients, the three ways to cook, and the spoon feeding that follows the porridge.
Cooking WireCooking(const RoomKit& kit, BaseMiniGame& cleanFace);

/// The picture of that name in "sheets/kitchen".
Sprite Icon(std::string_view name);

}  // namespace nursery::kitchen
