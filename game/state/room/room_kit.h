#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/scene_definition.h"
#include "game/state/clouds/wish_cloud.h"
#include "game/state/minigames/final_minigame.h"
#include "game/state/room/babies.h"
#include "game/state/room/room_controller.h"

namespace nursery {

class ParticlesSystem;

/// What every room has. `docs/rooms.md` shows how a room is built on it.
struct RoomKit {
    Scene& scene;
    /// The canvas, for the room's own panels and gauges.
    SceneObject& hud;
    WishCloud& wishCloud;
    ParticlesSystem& effects;
    /// Inactive; it fills the view when activated.
    SceneObject& confetti;
};

/// A room's entry in the list of scenes. What the kit itself draws is preloaded along with `preload`.
SceneDefinition RoomScene(Scenes id, std::string art, std::function<void(Scene&)> wire,
                          std::vector<std::string> preload = {});

/// Call it first. It adds the camera, the home and pause buttons, the pause panel, the coin counter, the wish cloud,
/// the effects player and the closing confetti. From the scene's art it needs the canvas "Hud", overlay or camera, and
/// the point "Wish"; it takes up the effect points ("PointTwinkl", ...) wherever they are.
RoomKit AddRoomKit(Scene& scene);

/// Adds the room's controller, on an object of its own, and hands it the babies, the wish cloud and the confetti.
template <class Controller>
Controller& AddRoomController(const RoomKit& kit, Babies babies) {
    Controller& controller = kit.scene.Create("Controller").Add<Controller>();
    controller._babies = std::move(babies);
    controller._wishCloud = kit.wishCloud;
    controller.pfxConfettiFinish = kit.confetti;
    return controller;
}

/// A finale that books that task, satisfies that need and returns to the house after `delay` seconds.
FinalMinigame& AddFinale(const RoomKit& kit, Task task, float delay = 0);

/// Makes `place`, an empty group on the canvas, a round button with the minigame's icon that asks it to show itself.
MinigameButton& AddStartButton(SceneObject& place, BaseMiniGame& minigame);
/// A start button that is never seen, for a minigame that starts by itself but must count as selectable.
MinigameButton& AddHiddenStartButton(BaseMiniGame& minigame);

}  // namespace nursery
