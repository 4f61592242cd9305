/*
 * Describes the house scene to the engine and wires its objects together when it is loaded.
 * WireHouse sets the order: colliders are reset and the hub is created first, then places, babies
 * and rooms are wired, and the visit comes last. The list of babies made on the way is shared by
 * the dragging and the placer. Leaving goes through LeaveForMenu, whether by the home button or by
 * the Escape key.
 */
#include "game/hub/scene/house_scene.h"

#include "engine/content/content.h"
#include "engine/input/event_system.h"
#include "engine/render/textures_near_view.h"
#include "framework/core/screen/key_listener.h"
#include "framework/services/scenes/scene_loader.h"
#include "game/hub/babies/characters_drag_controller.h"
#include "game/hub/needs/new_selection_menu.h"
#include "game/hub/scene/wiring.h"
#include "game/hub/touch/raycast_output.h"
#include "game/state/coins/coin_wiring.h"
#include "game/state/panels/panel_wiring.h"

namespace nursery::hub {

namespace {

std::vector<std::string> Stretches() {
    return {std::begin(kStretches), std::end(kStretches)};
}

std::vector<std::string> HouseArt() {
    std::vector<std::string> art = Stretches();
    art.insert(art.end(), {"scenes/house/frame", "scenes/house/interface"});
    return art;
}

/// The view shows two or three of the seven stretches at a time; the others wait off the GPU. The house's load leaves
/// them all to it, which brings those near where the view opens before the house shows.
void KeepStretchesNearTheView(Scene& house) {
    // Takes the same list that the scene definition names as kept near the view, so the two must
    // stay in step.
    house["Camera"].Add<TexturesNearView>().textures = Content::GetTextures(kStretches);
}

/// Leaving past an open reward would lose it.
void GoBack(VideoFor2xPanel& reward) {
    // With the reward open, Escape closes the panel and does not leave the house in the same
    // press.
    if (reward.assebledPanel->IsActiveSelf()) {
        reward.BtnClose();
    } else {
        LeaveForMenu();
    }
}

CharacterPlacer& WirePlacer(Scene& house, const Characters& babies) {
    auto& nanny = house["Nanny"].Add<Nanny>();
    nanny._skeletonAnimation = nanny.Get<Skeleton>();

    // Sits on the hub, which WireHouse must have created by now.
    auto& placer = house["Hub"].Add<CharacterPlacer>();
    placer._nanny = nanny;
    placer._charactersPanel = WireBedPanel(house);
    placer.m_Movement = babies;
    return placer;
}

void WireTouches(Scene& house, const Characters& babies) {
    house["Hub"].Add<CharactersDragController>()._characters = babies;
    auto& rays = house["Hub"].Add<RaycastOutput>();
    // Only the zone layer is ignored, so rays pass through the zones to what lies behind them.
    rays.ignoreLayerMask = LayerMask::Only({kZoneLayer});
    rays._ignoreCanvas = {house["Hud"].Get<Canvas>(), house["BedPanel"].Get<Canvas>()};
}

void WireVisit(Scene& house) {
    SceneObject& hud = house["Hud"];
    AddHomeButton(hud).OnClick += LeaveForMenu;
    auto& visit = house["Hub"].Add<NewSelectionMenu>();
    // Gathered from the whole house at this moment, so the babies' menus have to be in place
    // before the visit is wired.
    visit._babies = house.root().AllInChildren<BabySelectMenu>();
    VideoFor2xPanel& reward = AddRewardPanel(hud, AddHubCoinCounter(hud));
    visit._videoFor2XPanel = reward;
    KeyListener::AddKey(Key::Escape, Bind(reward, [&reward](Key key) {
                            if (key == Key::Escape) GoBack(reward);
                        }));
}

void WireHouse(Scene& house) {
    // Must come before the other wiring. Meet replaces a collider's mask, so running this later
    // would wipe the layers that a wiring step had chosen.
    for (const auto& collider : house.root().AllInChildren<Collider2D>()) Meet(collider->object(), {});
    house.Create("Hub");
    WireWaypoints(house);
    WirePlayPlaces(house);
    const Characters babies = WireBabies(house);
    WireTouches(house, babies);
    WireToys(house);
    WireLaundry(house);
    WireCamera(house);
    KeepStretchesNearTheView(house);
    WireDrawing(house);
    WireAquarium(house);
    // The placer is an argument here, so it and the nanny are complete before the room zones are
    // wired.
    WireRoomZones(house, WirePlacer(house, babies));
    // Last, so that all else has started when the visit begins.
    WireVisit(house);
}

}  // namespace

void LeaveForMenu() {
    // A second press while a scene is loading does nothing, so the switch is not asked for twice.
    if (!SceneLoader::IsLoadingLevel()) SceneLoader::SwitchToScene(Scenes::MainMenu);
}

void Meet(SceneObject& object, std::initializer_list<std::string_view> layers) {
    // Sets the mask anew, so a second call for the same object drops the layers of the first. The
    // captured list only points at the caller's array and must not be kept beyond this call.
    object.ForEach<Collider2D>([layers](Collider2D& collider) { collider.collidesWith = LayerMask::Only(layers); });
}

SceneDefinition HouseScene() {
    // The seven stretches appear both in the art and in `keptNearView`: they belong to the scene's
    // pictures, but their loading is left to the near view.
    return {.name = "NewSelectionMenu",
            .art = HouseArt(),
            .wire = WireHouse,
            .preload = {"rigs/baby", "rigs/hand", "sheets/house", "sheets/needs", "sheets/effects", "sheets/buttons",
                        "sheets/ui", "sheets/hud", "sheets/reward", "sheets/messages", "sheets/aquarium_decor"},
            .drawnSmall = {"rigs/baby"},
            .keptNearView = Stretches()};
}

}  // namespace nursery::hub
