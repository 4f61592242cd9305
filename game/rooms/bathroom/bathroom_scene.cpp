#include "game/rooms/bathroom/bathroom_scene.h"

#include "engine/content/content.h"
#include "game/rooms/bathroom/bathroom_controller.h"
#include "game/rooms/bathroom/baths_room_tutorials.h"
#include "game/rooms/bathroom/scene/furniture_wiring.h"
#include "game/rooms/bathroom/scene/play_wiring.h"
#include "game/rooms/bathroom/scene/washing_wiring.h"
#include "game/rooms/bathroom/towel/bathroom_diapers_minigame.h"
#include "game/state/hints/hands.h"
#include "game/state/panels/panel_wiring.h"

namespace nursery::bathroom {
namespace {

BathroomDiapersMinigame& WireTowel(Scene& scene) {
    auto& towel = scene.Create("Towel").Add<BathroomDiapersMinigame>();
    towel._minigameIcon = Content::GetSprite("sheets/bath/Towel");
    return towel;
}

void WireHints(const RoomKit& kit) {
    SceneObject& games = kit.hud["Games"];
    // Every step shows by itself, so the five hints for start buttons have only the wish to point at.
    const Ref<SceneObject> wish = kit.scene["Wish"];
    auto& hints = kit.scene.Create("Tutorials").Add<BathsRoomTutorials>();
    hints.objPoints = {
        wish, wish, wish, wish, wish, AddItemPoint(games, 0), AddItemPoint(games, 1), AddItemPoint(kit.hud["Toys"], 0)};
    hints.objTutorialUI = AddTapHand(kit.hud, "PanelHand");
}

void WireMinigames(const RoomKit& kit, BathroomController& controller) {
    // It has no tick: closing it would leave the pistol out of reach.
    auto& gamesPanel = AddItemPanel(kit.hud, "Games", {.locksChoice = false});
    auto& toys = WireToys(kit, gamesPanel);
    auto& pistol = WirePistol(kit.scene);
    pistol._bathroomGamesSelectionPanel = gamesPanel;
    auto& shower = WireShower(kit.scene);
    auto& body = WireBodyWash(kit.scene, shower);
    auto& head = WireHeadWash(kit.scene, shower);
    auto& towel = WireTowel(kit.scene);

    controller._bathroomGamesSelectionPanel = gamesPanel;
    // The towel must be last: its index less one becomes the resume point.
    controller._availableMinigames = {toys, pistol, body, head, shower, towel};
    controller._sequenceReadyMinigames = {toys, pistol, body, head, towel};
}

void WireBathroom(Scene& scene) {
    const RoomKit kit = AddRoomKit(scene);
    auto& controller = AddRoomController<BathroomController>(kit, AddBathBabies(scene));
    controller.indicProgressMinigame = AddProgressBar(kit.hud).object();
    controller.indicProgressMinigame->SetActive(false);
    WireMinigames(kit, controller);
    WireHints(kit);
    WireGaze(scene);
    WireTub(scene);
    WireWashbasin(scene);
}

}  // namespace

SceneDefinition BathroomScene() {
    return RoomScene(Scenes::BathsRoom, "scenes/bathroom", WireBathroom, {"sheets/bath", "sheets/bath_foam"});
}

}  // namespace nursery::bathroom
