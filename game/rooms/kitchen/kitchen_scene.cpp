/*
 * Puts the kitchen together: the room kit, the babies and the controller come first, then the
 * gauges, the minigames, the hints and the start buttons, and last the lists that give each run
 * its order. WireKitchen does this by passing references from one helper to the next, so a
 * minigame has to be wired before whatever takes it as an argument. KitchenScene hands that
 * function over with the room's scene and sprite sheets.
 */
#include "game/rooms/kitchen/kitchen_scene.h"

#include "game/rooms/common/insect/insect.h"
#include "game/rooms/kitchen/feeding/eyes_script.h"
#include "game/rooms/kitchen/kitchen_controller.h"
#include "game/rooms/kitchen/kitchen_person.h"
#include "game/rooms/kitchen/kitchen_tutorials.h"
#include "game/rooms/kitchen/scene/baby_wiring.h"
#include "game/rooms/kitchen/scene/minigame_wiring.h"
#include "game/state/hints/hands.h"
#include "game/state/panels/panel_wiring.h"

namespace nursery::kitchen {
namespace {

constexpr float kFinaleDelay = 1.5f;
constexpr float kSpoonHintSeconds = 1.8f;
constexpr float kQuarterTurn = 90;

void WireGauges(SceneObject& hud, KitchenController& controller) {
    Slider& satiety = AddProgressBar(hud, "Satiety");
    controller.Slider = satiety;
    controller.indicProgressMinigameMain = satiety.object();

    // The top of the screen belongs to the start buttons, so this one stands in the other's place.
    RectTransform& wiping = AddStepBar(hud, "Wiping").rect();
    // Anchors and position are both copied, so the bar follows the satiety bar if that one is
    // moved in the layout.
    wiping.SetAnchors(satiety.rect().AnchorMin(), satiety.rect().AnchorMax());
    wiping.SetAnchoredPosition(satiety.rect().AnchoredPosition());
    wiping.transform().SetLocalRotation(kQuarterTurn);
    // Both bars share one place, so this one starts hidden and the controller holds its object.
    wiping.object().SetActive(false);
    controller.indicProgressMinigame = wiping.object();
}

/// Shows the hand under the pointer only in that minigame's turn.
void KeepToTurn(SceneObject& hand, BaseMiniGame& minigame) {
    minigame.OnMinigameStarted += Bind(hand, [&hand] { hand.SetActive(true); });
    minigame.OnMinigameFinished += Bind(hand, [&hand] { hand.SetActive(false); });
}

void WireTutorials(const RoomKit& kit, BaseMiniGame& feeding, BaseMiniGame& cleanFace) {
    Scene& scene = kit.scene;
    SceneObject& menu = kit.hud["Menu"];
    auto& tutorials = scene.Create("Tutorials").Add<KitchenTutorials>();
    // The order must match the names in KitchenTutorials, since hints go by number: place 5 is
    // SpoonStart for kSpoonHint, 6 is PlateStart for kPlateHint and 7 is Napkin for kNapkinHint.
    tutorials.objPoints = {menu["BtnTopBibs"],    menu["BtnTopBottle"], menu["BtnTopPorridge"], menu["BtnTopCookies"],
                           menu["BtnTopBlender"], scene["SpoonStart"],  scene["PlateStart"],    scene["Napkin"]};
    tutorials.objTutorialUI = AddTapHand(kit.hud, "ButtonHand");

    // From wherever the pointer is put, its hand shows the rest of the way to the mouth.
    SceneObject& pointer = scene.Create("Pointer");
    pointer.SetActive(false);
    tutorials.objTutorial = pointer;
    // The last child of CookieRoute serves as the mouth for both drag hands, so the route needs at
    // least one child, and points added to it must go before the last.
    const Ref<SceneObject> mouth = scene["CookieRoute"].Children().back();
    KeepToTurn(AddDragHand(pointer, "SpoonHand", {pointer, scene["PlateStart"], mouth}, kSpoonHintSeconds), feeding);
    KeepToTurn(AddDragHand(pointer, "NapkinHand", {pointer, mouth}), cleanFace);
}

// Called once for each run. Both finales list the same two tasks and differ only in the task they
// are made with.
BaseMiniGame& AddKitchenFinale(const RoomKit& kit, Task task) {
    FinalMinigame& finale = AddFinale(kit, task, kFinaleDelay);
    finale._scenesTasks = {Task::KitchenBottle, Task::KitchenPorrige};
    return finale;
}

void WireKitchen(Scene& scene) {
    const RoomKit kit = AddRoomKit(scene);
    const Babies babies = AddKitchenBabies(scene);
    auto& controller = AddRoomController<KitchenController>(kit, babies);
    WireGauges(kit.hud, controller);

    BaseMiniGame& bibs = WireBibs(kit);
    // Wiping is wired ahead of the cooking, which takes it as an argument; the dummy comes before
    // the fly below for the same reason.
    BaseMiniGame& cleanFace = WireCleanFace(scene);
    // These names are bound by position, so they must keep the order in which WireCooking returns
    // its minigames.
    const auto [bottle, juice, porridge, feeding] = WireCooking(kit, cleanFace);
    // The babies' eyes trail the porridge in the spoon.
    for (const Ref<BaseMiniGamePerson>& baby : babies) {
        baby->object().Get<KitchenPerson>().eyesFocus->object().Get<EyesScript>().Spoon = scene["Spoon"].Get<Spoon>();
    }
    BaseMiniGame& cookies = WireCookies(kit);
    BaseMiniGame& dummy = WireDummy(scene);
    BaseMiniGame& fly = WireFly(scene, dummy);
    BaseMiniGame& bottleFinale = AddKitchenFinale(kit, Task::KitchenBottle);
    BaseMiniGame& porridgeFinale = AddKitchenFinale(kit, Task::KitchenPorrige);
    WireTutorials(kit, feeding, cleanFace);

    SceneObject& menu = kit.hud["Menu"];
    AddStartButton(menu["BtnTopBibs"], bibs);
    AddStartButton(menu["BtnTopBottle"], bottle);
    AddStartButton(menu["BtnTopPorridge"], porridge);
    AddStartButton(menu["BtnTopBlender"], juice);
    AddStartButton(menu["BtnTopCookies"], cookies);

    // Holds all eleven minigames. Feeding, cleanFace and dummy stand only here, as neither run
    // below has them as a step of its own.
    controller._availableMinigames = {bibs,      bottle, juice, porridge,     feeding,       cookies,
                                      cleanFace, fly,    dummy, bottleFinale, porridgeFinale};
    // The places must agree with bottle_run::Entry: fly is at 2, which is Fly, and the finale at
    // 4.
    controller._bottleFeedSequence = {bibs, bottle, fly, cookies, bottleFinale};
    // Follows porridge_run::Entry in the same way. The juice takes place 2, so the fly moves to 3
    // and the finale to 5.
    controller._porridgeDeedSequence = {bibs, porridge, juice, fly, cookies, porridgeFinale};
}

}  // namespace

SceneDefinition KitchenScene() {
    // WireKitchen is passed as a function and is not run here.
    return RoomScene(Scenes::Kitchen, "scenes/kitchen", WireKitchen,
                     {"sheets/kitchen", "sheets/bibs", "sheets/cookies", "sheets/ingredients", kInsectSheet});
}

}  // namespace nursery::kitchen
