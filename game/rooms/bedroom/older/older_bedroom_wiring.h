#pragma once

#include <vector>

#include "game/rooms/bedroom/blankets/blanket_skin.h"
#include "game/rooms/bedroom/older/cradle.h"
#include "game/rooms/bedroom/older/light_switch.h"
#include "game/rooms/bedroom/older/mobil_constructor_old.h"
#include "game/rooms/bedroom/older/swipe_colider.h"

namespace nursery::bedroom {

// What the older bedroom sets up on the objects of "scenes/bedroom".

/// The six rigs in the cradle, inactive, in the distributor's order, each with its pacifiers, its bite mark, its
/// smell and the button that takes the pacifier back.
std::vector<Ref<SceneObject>> AddOlderBedroomBabies(Scene& scene, const InstrumentSkins& pacifiers);
/// One hidden blanket for each skin, where the day's blanket lies.
std::vector<Ref<SceneObject>> AddBlankets(Scene& scene, const BlanketSkins& skins);
lightSwitch& WireLightSwitch(Scene& scene);
Cradle& WireCradle(Scene& scene);
SwipeColider& WireBlanketSwipe(Scene& scene);
MobilOld& WireOlderMobile(Scene& scene);
MobilConstructorOLD& WireOlderConstructor(SceneObject& object);
/// The night sky and the moon in the window, taken out of the darkness so that they stay when the light comes on.
SceneObject& AddNightWindow(Scene& scene);

}  // namespace nursery::bedroom
