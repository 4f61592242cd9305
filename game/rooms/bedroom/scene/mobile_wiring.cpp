/*
 * Wires the mobile over the cradle and the bench on the HUD where the child puts it together.
 * `WireMobile` comes first, since `WireConstructor` hands its result to the bench as the mobile to
 * work on. `WireTops` and `WireToys` each fill in one half of the constructor, finding their parts
 * by name under its object.
 */
#include "game/rooms/bedroom/scene/mobile_wiring.h"

#include "engine/content/content.h"
#include "game/rooms/bedroom/mobile/mobil_constructor.h"
#include "game/rooms/bedroom/scene/minigame_wiring.h"
#include "game/rooms/bedroom/scene/pop_in.h"
#include "game/state/hints/hands.h"
#include "game/state/panels/panel_wiring.h"

namespace nursery::bedroom {
namespace {

void WireTops(MobilConstructor& constructor) {
    SceneObject& object = constructor.object();
    constructor._mobilTopSelectionPanel = AddItemPanel(
        object, "Tops", {.productType = GameProductType::Mobile, .isInPlace = true, .edge = ScreenEdge::Left});
    // The dotted outline stands in for the top until one is chosen.
    SceneObject& outline = object["Bench/Outline"];
    // Both handlers are bound to the outline. Choosing a top hides it, and each new start of the
    // minigame shows it again, even if a top was chosen the last time.
    constructor._mobilTopSelectionPanel->OnProductSelected += Bind(outline, [&outline] { outline.SetActive(false); });
    constructor.OnMinigameStarted += Bind(outline, [&outline] { outline.SetActive(true); });
    constructor.topHand = AddItemHand(object["Tops"]);
    constructor._topSkinsObjects = object["Bench/Previews"].Children();
    // A preview's name is also its picture's name: one called "Star" would load
    // "sheets/mobile_tops/Star". Skins are added in the order of the previews, so the same index
    // means the same top in both lists.
    for (const auto& preview : constructor._topSkinsObjects) {
        preview->Add<PopIn>();
        constructor._mobilTopSkins.emplace_back(Content::GetSprite("sheets/mobile_tops/" + preview->name()),
                                                preview->name());
    }
}

void WireToys(MobilConstructor& constructor) {
    SceneObject& object = constructor.object();
    // The same toy may fill several places.
    ItemSelectionPanel& panel = AddItemPanel(
        object, "Toys", {.productType = GameProductType::HangingToy, .locksChoice = false, .isInPlace = true});
    constructor._hangingToysSelectionPanel = panel;
    constructor._hangingToysSkins =
        MinigameInstrumentSkin::FromSheet(GameProductType::HangingToy, "sheets/hanging_toys");
    constructor.objItemsContainer = panel.objItemsContainer;
    constructor.toyHand = AddItemHand(panel.object());
    // Nothing is filtered here, so every child of "Bench/Slots" needs a "Hook/Toy" with an image.
    for (const auto& slot : object["Bench/Slots"].Children()) {
        constructor._hangingToysUI.push_back({slot->transform(), (*slot)["Hook/Toy"].Get<Image>()});
    }
}

}  // namespace

Mobil& WireMobile(Scene& scene) {
    SceneObject& object = scene["Mobile"];
    object.Add<PopIn>();
    auto& mobile = object.Add<Mobil>();
    mobile._tapTutorial = AddTapHand(object["Hint"]);
    mobile._topAnimator = object["Top"].Get<Skeleton>();
    mobile._toysAnimator = object["Strings"].Add<Animator>(
        AnimatorController("clips/mobile_toys").Loop(Mobil::kToysIdle).Loop(Mobil::kToysRotation).TriggerEach());
    for (const auto& string : object["Strings"].Children()) {
        // Other children may sit among the strings. "String1" would be taken and "Knot" passed
        // over; the toys keep the order of the children.
        if (string->name().starts_with("String")) {
            mobile._hangingToys.emplace_back((*string)["Toy/Picture"].Get<SpriteRenderer>());
        }
    }
    return mobile;
}

BaseMiniGame& WireConstructor(const RoomKit& kit, Mobil& mobile) {
    SceneObject& object = kit.hud["Constructor"];
    // Only the bench springs, so the object that holds it keeps its own scale.
    object["Bench"].Add<PopIn>();
    auto& constructor = object.Add<MobilConstructor>();
    constructor._minigameIcon = WishIcon("Mobile");
    constructor._gameMobil = mobile;
    constructor._confirmToyButton = object["Bench/Tick"].Add<Button>();
    constructor.confirmHand = AddTapHand(object["Bench/Tick"]);
    WireTops(constructor);
    WireToys(constructor);
    return constructor;
}

}  // namespace nursery::bedroom
