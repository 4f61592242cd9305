#pragma once

#include "engine/physics/collider.h"
#include "game/hub/babies/character_placer.h"
#include "game/hub/camera/camera_move.h"
#include "game/hub/zones/mini_game_trigger_zone.h"

namespace nursery::hub {

// The steps of wiring the house. Each finds what earlier ones have added by looking in the scene.

/// The layer of the balls in the pool and of a baby among them.
inline constexpr std::string_view kPoolLayer = "Pool";

void WireWaypoints(Scene& house);
void WirePlayPlaces(Scene& house);
Characters WireBabies(Scene& house);
void WireToys(Scene& house);
void WireLaundry(Scene& house);
void WireCamera(Scene& house);
void WireDrawing(Scene& house);
CharactersPanel& WireBedPanel(Scene& house);
/// The tank in the living room, its buttons to the aquarium scenes and the decorations chosen there.
void WireAquarium(Scene& house);

/// Also tells the placer where each room's baby comes back to.
void WireRoomZones(Scene& house, CharacterPlacer& placer);

/// Back to the main menu, unless a change of scene is under way. The home button of either hub does this.
void LeaveForMenu();

/// Lets the object's colliders meet those on these layers. Those of the house meet none unless told.
void Meet(SceneObject& object, std::initializer_list<std::string_view> layers);

}  // namespace nursery::hub
