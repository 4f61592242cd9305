/*
 * Builds the kitchen's minigames by adding components to named scene objects and filling in their
 * fields. Some minigames refer to others, so the order of wiring matters: the fly needs the dummy,
 * both drinks need the face cleaning, and the porridge needs the feeding. WireCooking makes one
 * ingredient tray and shares it among the three ways to cook. The functions hand back references
 * to components that belong to their scene objects, so the results are valid only as long as those
 * objects are.
 */
#include "game/rooms/kitchen/scene/minigame_wiring.h"

#include "engine/content/content.h"
#include "game/rooms/common/insect/insect.h"
#include "game/rooms/kitchen/bib/bib_selection_minigame.h"
#include "game/rooms/kitchen/clean_face/clean_face_minigame.h"
#include "game/rooms/kitchen/cookies/cookies_feeding_minigame.h"
#include "game/rooms/kitchen/cooking/drink_minigames.h"
#include "game/rooms/kitchen/cooking/porridge_making_minigame.h"
#include "game/rooms/kitchen/fly/fly_catch_minigame.h"
#include "game/rooms/kitchen/fly/shirt_nipple_minigame.h"
#include "game/state/effects/effects.h"
#include "game/state/hints/hands.h"
#include "game/state/minigames/button_pulsation_animation.h"
#include "game/state/panels/panel_wiring.h"

namespace nursery::kitchen {
namespace {

constexpr float kDummyPulseScale = 1.45f;

// Puts the constructor on the tray object itself, which starts hidden. It gets two hints: one hand
// on the worktop for shaking and one on the tray for choosing an item.
FoodConstructor& WireFoodConstructor(const RoomKit& kit) {
    ItemTray& tray = AddItemTray(kit.hud, "Ingredients");
    tray.object().SetActive(false);
    auto& constructor = tray.object().Add<FoodConstructor>();
    constructor._panelsContainer = tray.Viewport();
    constructor._foodProductsScroll = tray.scroll;
    constructor._foodPrepearingTapTutor = AddTapHand(kit.scene["Worktop/ShakeHint"]);
    constructor._foodPrepearingTapTutorRightPanel = AddItemHand(tray.object());
    return constructor;
}

PorrigeFeedingMinigame& WireFeeding(Scene& scene) {
    auto& feeding = scene.Create("Feeding").Add<PorrigeFeedingMinigame>();
    // The spoon is wired here, as part of the feeding, and must not be wired a second time, which
    // would add its components again.
    feeding._spoon = WireSpoon(scene);
    feeding._spoonStartPoint = scene["SpoonStart"].transform();
    feeding._plate = scene["Plate"].transform();
    feeding._foodInPlateSR = scene["Plate/Food"].Get<SpriteRenderer>();
    feeding._plateStartPostion = scene["PlateStart"].transform();
    feeding._plateMovingPoints = scene["PlateRoute"];
    feeding._plateHidePoint = scene["PlateHide"].transform();
    feeding._plaska = scene["Splash"];
    return feeding;
}

// Fills in what the three cooking minigames share. Minigame must have these fields, and the rig
// needs a child "ShakeButton". The caller adds what differs, such as the tastes and the minigame
// that follows.
template <class Minigame>
Minigame& AddCooking(SceneObject& rig, FoodConstructor& constructor, std::string_view icon) {
    // All three rigs use the same "Served" object, so they share its effects and its place.
    SceneObject& served = rig.scene()["Served"];
    auto& cooking = rig.Add<Minigame>();
    cooking._minigameIcon = Icon(icon);
    cooking._foodConstructor = constructor;
    cooking._shakeButton = rig["ShakeButton"].Add<Button>();
    // WireCooking puts the stars and flowers under "Served" before its first call to this, so that
    // they are among these children.
    cooking._finalParticles = served.Children();
    cooking._finalParticlesPosition = served.transform();
    return cooking;
}

}  // namespace

Sprite Icon(std::string_view name) {
    // The name is copied into a string because a string_view cannot be joined to a literal with +.
    // "Bib" becomes "sheets/kitchen/Bib".
    return Content::GetSprite("sheets/kitchen/" + std::string(name));
}

BaseMiniGame& WireBibs(const RoomKit& kit) {
    auto& bibs = kit.scene["BibGame"].Add<BibSelectionMinigame>();
    bibs._minigameIcon = Icon("Bib");
    bibs._bibsSelectionPanel = AddItemPanel(
        kit.hud, "Bibs", {.productType = GameProductType::Bib, .hasCloseButton = true, .locksChoice = false});
    // The hand is attached to the panel's object, so the panel has to be made first.
    bibs._slectionTutorial = AddItemHand(bibs._bibsSelectionPanel->object());
    return bibs;
}

BaseMiniGame& WireCookies(const RoomKit& kit) {
    auto& cookies = kit.scene.Create("CookieGame").Add<CookiesFeedingMinigame>();
    cookies._minigameIcon = Icon("Cookies");
    cookies._cookiesPanel =
        AddItemPanel(kit.hud, "Cookies", {.productType = GameProductType::Cookie, .locksChoice = false});
    cookies._selectionTutorial = AddItemHand(cookies._cookiesPanel->object());
    // The flying cookies get their own container in the HUD, apart from the panel they are chosen
    // from.
    cookies._cookiesContainer = AddRect(kit.hud, "FlyingCookies", Vec2(0)).object();
    // The panel shows the very cookie that flies.
    for (const Sprite& cookie : Content::GetSprites("sheets/cookies"))
        cookies._availableCookies.emplace_back(cookie, cookie);
    return cookies;
}

BaseMiniGame& WireCleanFace(Scene& scene) {
    // The minigame sits on the napkin itself, unlike the cookies and the dummy, which get an
    // object of their own.
    auto& cleanFace = scene["Napkin"].Add<CleanFaceMinigame>();
    cleanFace._minigameIcon = Icon("Napkin");
    cleanFace._trashBox = scene["Bin"].Get<SpriteRenderer>();
    cleanFace.PoinsMove = scene["NapkinRoute"];
    return cleanFace;
}

BaseMiniGame& WireDummy(Scene& scene) {
    // The button and its hint are scene objects on the worktop; the minigame lives on a separate
    // object and only refers to the button.
    SceneObject& button = scene["Worktop/DummyButton"];
    button.Add<ButtonPulsationAnimation>()._targetScale = kDummyPulseScale;
    // No voice asks for the dummy, so its hand is there from the start.
    AddTapHand(button["Hint"]).SetActive(true);

    auto& dummy = scene.Create("DummyGame").Add<ShirtNippleMinigame>();
    dummy._minigameIcon = Icon("Dummy");
    dummy._nippleButton = button.Add<Button>();
    return dummy;
}

BaseMiniGame& WireFly(Scene& scene, BaseMiniGame& dummy) {
    auto& fly = AddInsect<FlyCatchMinigame>(scene.root(), InsectKind::Fly, scene["FlightCentre"].transform());
    // Takes the wired dummy minigame, so WireDummy has to run before this.
    fly._nippleMinigame = dummy;
    return fly;
}

Spoon& WireSpoon(Scene& scene) {
    SceneObject& object = scene["Spoon"];
    // A kinematic body is not moved by forces or gravity, so the spoon stays where it is put.
    object.Add<Rigidbody2D>(BodyType::Kinematic);
    // The large collider is only for the finger.
    object.Get<Collider2D>().collidesWith = LayerMask::Only({});
    auto& spoon = object.Add<Spoon>();
    spoon._foodInSpoon = object["Spoonful"].Get<SpriteRenderer>();
    return spoon;
}

Cooking WireCooking(const RoomKit& kit, BaseMiniGame& cleanFace) {
    FoodConstructor& constructor = WireFoodConstructor(kit);
    SceneObject& worktop = kit.scene["Worktop"];
    // Both effects must be in place before AddCooking collects the children of "Served".
    effects::Add(kit.scene["Served"], "ServedStars", effects::Stars());
    effects::Add(kit.scene["Served"], "ServedFlowers", effects::Flowers());

    auto& bottle = AddCooking<ShakeBottleMinigame>(worktop["Bottle"], constructor, "Bottle");
    bottle._availableTastes = DrinkSkin::Load(GameProductType::Mix, "mixes");
    // Both drinks are given the same face cleaning minigame; the porridge is given the feeding
    // instead.
    bottle._cleanFaceMinigame = cleanFace;

    auto& juice = AddCooking<JuiceMakinMinigame>(worktop["Blender"], constructor, "Blender");
    juice._availableTastes = DrinkSkin::Load(GameProductType::Juice, "juices");
    juice._cleanFaceMinigame = cleanFace;

    auto& porridge = AddCooking<PorridgeMakingMinigame>(worktop["Bowl"], constructor, "Porridge");
    porridge._availableTastes = PorrigeSkin::Load("porridges");
    // Has to be set before the return below, which dereferences it to hand out the feeding as the
    // fourth part.
    porridge._feedingMinigame = WireFeeding(kit.scene);
    return {bottle, juice, porridge, *porridge._feedingMinigame};
}

}  // namespace nursery::kitchen
