/*
 * Assembles the decorating scene when its wire function runs: the shared kit, the animated tank,
 * the shelf of categories, then the three places for decorations. Each place yields a DecorTarget
 * with its item, pulse and icons, and the later effects are hung on that. The grotto gets bubbles
 * and eyes, the jug gets bubbles, and the starfish keeps just what WireDecorTarget gives it.
 * AquariumDecorScene hands the wire function over together with the art and the sheets to preload.
 */
#include "game/aquarium/decor/decor_scene.h"

#include "engine/ui/canvas.h"
#include "framework/services/scenes/scenes.h"
#include "game/aquarium/decor/blinking_eyes.h"
#include "game/aquarium/decor/decor_panel.h"
#include "game/aquarium/decor/decor_target.h"
#include "game/aquarium/kit/inventory_panel.h"
#include "game/aquarium/scene/aquarium_kit.h"

namespace nursery::aquarium {
namespace {

constexpr const char* kSheet = "sheets/aquarium_decor";
constexpr const char* kNextScene = "AquariumFeeding";
/// Hidden inventories wait this far below where they stand, wholly off the screen.
constexpr float kHiddenDrop = 1100;
/// The first bubbles leave a moment after the placing's pulse.
constexpr float kBubbleDelaySeconds = 0.3f;

AquariumDecorPurchasableItemPanel& WirePanel(Scene& scene) {
    SceneObject& shelf = scene["Shelf"];
    // The boards are only drawn; the icons on them take the touches.
    shelf.Get<Canvas>().takesTouches = false;
    auto& panel = shelf["Categories"].Add<AquariumDecorPurchasableItemPanel>();
    panel._grottoInventoryPanelRectTransform = shelf["GrottoInventory"].Get<RectTransform>();
    panel._jugInventoryPanelRectTransform = shelf["JugInventory"].Get<RectTransform>();
    panel._starfishInventoryPanelRectTransform = shelf["StarfishInventory"].Get<RectTransform>();
    // The grotto window's place in the layout serves as the open position for every category. The
    // start position is derived from it, so this line comes first: an open y of 200 gives a start
    // y of 200 - 1100 = -900.
    panel._requiredInventoryPanelPosition = panel._grottoInventoryPanelRectTransform->AnchoredPosition();
    panel._startInventoryPanelPosition = panel._requiredInventoryPanelPosition - Vec2(0, kHiddenDrop);
    for (const ItemType category : {ItemType::GrottoPanel, ItemType::JugPanel, ItemType::StarfishPanel}) {
        // The button is looked up by the enum's own name, so the objects below
        // "Categories/Buttons" must be named exactly like the ItemType values.
        PurchasableItem& icon = AddIcon(shelf["Categories/Buttons"][EnumName(category)], category);
        icon.object().Add<PurchasableButtonClickSound>()._purchasableItemPanel = panel;
        panel._purchasableItems.push_back(icon);
    }
    return panel;
}

/// The bubbles of a grotto or a jug: two sets of streams, of which the placed item chooses one, and their sound.
template <class Bubbles>
void WireBubbles(const DecorTarget& target, ParticleSystems Bubbles::*first, std::string_view firstPoint,
                 ParticleSystems Bubbles::*second, std::string_view secondPoint) {
    SceneObject& place = target.item.object();
    auto& bubbles = AddActivity<Bubbles>(place, target);
    bubbles._startDelay = kBubbleDelaySeconds;
    // The member pointers let one template fill either pair of stream sets; which set plays is
    // decided later, from the placed item.
    bubbles.*first = {AddBubbleStream(place[firstPoint])};
    bubbles.*second = {AddBubbleStream(place[secondPoint])};
    AddBubblingSound(place, target);
}

void WireDecor(Scene& scene) {
    AddAquariumKit(scene, kNextScene);
    AnimateTank(scene["Tank"]);
    WirePanel(scene);
    // The target has to be wired before its bubbles and eyes, since AddActivity takes the pulse,
    // icons and item from it.
    const DecorTarget grotto =
        WireDecorTarget(scene, {"Grotto", ItemType::Grotto1, AquariumSaveItem::AquariumItemType::Grotto});
    const DecorTarget jug = WireDecorTarget(scene, {"Jug", ItemType::Jug1, AquariumSaveItem::AquariumItemType::Jug});
    WireDecorTarget(scene, {"Starfish", ItemType::Starfish1, AquariumSaveItem::AquariumItemType::Starfish});
    WireBubbles(grotto, &BubblesParticleSystemInGrotto::_bubblesParticleSystemsInGrotto, "CaveBubbles",
                &BubblesParticleSystemInGrotto::_bubblesParticleSystemsInCastle, "CastleBubbles");
    WireEyes(grotto.item.object()["Eyes"], grotto);
    WireBubbles(jug, &BubblesParticleSystemInJug::_bubblesParticleSystemsInJug, "MouthBubbles",
                &BubblesParticleSystemInJug::_bubblesParticleSystemsInLyingJug, "SideBubbles");
}

}  // namespace

SceneDefinition AquariumDecorScene() {
    return {.name = EnumName(Scenes::AquariumDecor),
            .art = {"scenes/aquarium_decor"},
            .wire = WireDecor,
            .preload = {kSheet, "sheets/buttons", "sheets/effects", "sheets/hud", "sheets/ui"}};
}

}  // namespace nursery::aquarium
