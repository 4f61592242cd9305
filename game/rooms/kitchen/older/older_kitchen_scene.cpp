#include "game/rooms/kitchen/older/older_kitchen_scene.h"

#include "engine/content/content.h"
#include "game/rooms/common/insect/insect.h"
#include "game/rooms/common/napkin/salfetka_move.h"
#include "game/rooms/kitchen/cooking/food_constructor_skin.h"
#include "game/rooms/kitchen/older/char_distibution_kitchen.h"
#include "game/rooms/kitchen/older/constructor.h"
#include "game/rooms/kitchen/older/cookies_moving.h"
#include "game/rooms/kitchen/older/kitchen_view.h"
#include "game/rooms/kitchen/older/plate_manager.h"
#include "game/rooms/kitchen/older/wather_down.h"
#include "game/rooms/kitchen/scene/baby_wiring.h"
#include "game/rooms/kitchen/scene/minigame_wiring.h"
#include "game/state/effects/effects.h"
#include "game/state/hints/hands.h"
#include "game/state/minigames/button_pulsation_animation.h"
#include "game/state/panels/hud_piece.h"
#include "game/state/panels/item_tray.h"
#include "game/state/panels/older/older_panel_wiring.h"
#include "game/state/panels/panel_wiring.h"
#include "game/state/room/older/older_room_kit.h"
#include "game/state/scene_kit/button_collider.h"

namespace nursery::kitchen {
namespace {

constexpr Vec2 kDirtArea{1.6f, 0.7f};
constexpr float kDummyPulseScale = 1.45f;
/// Over the top of the list, as the right panel's tab: to the list's left stands the baby's cloud.
constexpr Vec2 kCancelPlace{0, 80};
constexpr float kCancelScale = 0.7f;
/// Free play goes on this soon once the face is clean.
constexpr float kAfterWipeSeconds = 0.1f;
/// The left panel takes the edge where the newer kitchen's gauge stands, and moves the gauge beside it, over the
/// cooking table. What is cooked there stands this far right on the table, so that the gauge does not hide it.
constexpr float kWorktopShift = 60;
/// The heart, second of the cookies, is a button that answers its own tap; the list passes the others' taps on to
/// them. Both kinds feed the baby alike.
constexpr int kOwnTapCookie = 1;

/// The constructor's kinds, with their goods and tastes, in the order of its rigs.
struct Cooking {
    const char* type;
    const char* rig;
    ShakeType shaker;
    GameProductType goods;
    const char* tastes;
};
constexpr Cooking kCookings[]{
    {Constructor::kBottle, "Bottle", ShakeType::Bottle, GameProductType::Mix, "mixes"},
    {Constructor::kPlate, "Bowl", ShakeType::Plate, GameProductType::Pap, "porridges"},
    {Constructor::kBlender, "Blender", ShakeType::Blender, GameProductType::Juice, "juices"},
};

OlderPanels Panels() {
    return {.activities = {{"Bib", Icon("Bib")},
                           {"Bottle", Icon("Bottle")},
                           {"Porridge", Icon("Porridge")},
                           {"Blender", Icon("Blender")},
                           {RightPanel::kCookies, Icon("Cookies")}},
            .lists = {{"1", "1", GameProductType::Bib, Content::GetSprites("sheets/bibs")},
                      {RightPanel::kCookies, "2", GameProductType::Cookie, Content::GetSprites("sheets/cookies")}},
            .wishes = {{"Napkin", Icon("Napkin")}}};
}

Gam& AddFaceDirt(Skeleton& rig) {
    SceneObject& spot = rig.Bone("FaceDirt").AddChild(SalfetkaMove::kFaceDirt);
    spot.Add<SpriteRenderer>(Content::GetSprite("sheets/kitchen/FaceDirt"));
    spot.Add<BoxCollider2D>(kDirtArea);
    Gam& dirt = AddDirtSpot(spot);
    spot.SetActive(false);
    return dirt;
}

void AddBabies(Scene& scene, CharDistibutionKitchen& seats) {
    const auto mouthPoints = scene["CookieRoute"].Children();
    for (const Babyes baby : kAllBabies) {
        Skeleton& rig = AddBabyRig(scene["Baby"], baby, {.clip = "3_Idle"});
        SeatInHighChair(rig);
        auto& mollo = rig.object().Add<MolloControllerKitchen>();
        mollo._babyType = baby;
        mollo._bibRenderer = rig.Bone("Bib").AddChild("WornBib").Add<SpriteRenderer>();
        mollo._bibSkins = MinigameInstrumentSkin::FromSheet(GameProductType::Bib, "sheets/bibs");
        mollo._nippleRenderer = AddDummy(rig);
        mollo.gam = AddFaceDirt(rig);
        mollo.MouthPointsKooking = {mouthPoints.at(1)->transform(), mouthPoints.back()->transform()};
        seats.objCharsMain.at(SlotOf(baby)) = rig.object();
        seats.objMouth.at(SlotOf(baby)) = AddMouth(rig).object();
    }
}

/// What is cooked on the worktop stands clear of the gauge, which the left panel has moved beside it.
void ClearWorktopOfGauge(SceneObject& worktop) {
    for (const auto& thing : worktop.Children()) {
        thing->transform().SetLocalPosition(thing->transform().LocalPosition() + Vec3(kWorktopShift, 0, 0));
    }
}

/// The tray's column of one kind, with a button for each of its tastes; it shows when that kind is cooked.
void AddTrayColumn(ItemTray& tray, Constructor& constructor, const Cooking& cooking) {
    SceneObject& column = tray.Viewport().AddChild(cooking.type);
    constructor.scrollContents.emplace_back(FillTrayColumn(column));
    const auto tastes = FoodConstructorSkin::Load(cooking.goods, cooking.tastes);
    ItemBtnConstructor group{.type = cooking.type};
    for (int item = 0; item < std::ssize(tastes); ++item) {
        group.buttons.emplace_back(AddGoodsButton(column, cooking.goods, item, tastes[item].GetProductIcon()));
    }
    constructor.btnsConstructor.push_back(std::move(group));
    column.SetActive(false);
}

/// The kind's rig on the worktop, named after it, with the button that shakes what it has made.
void WireShaker(SceneObject& worktop, Constructor& constructor, KitchenView& view, const Cooking& cooking) {
    SceneObject& rig = worktop[cooking.rig];
    SceneObject& button = rig["ShakeButton"];
    button.SetName(cooking.type);
    button.Add<Button>();
    button.Add<Shake>().Type = cooking.shaker;
    view.shakeObjects.emplace_back(button.Get<Shake>());
    rig.SetName(cooking.type);
    constructor.anims.emplace_back(rig.Get<Skeleton>());
}

Constructor& WireConstructor(const RoomKit& kit, KitchenView& view) {
    ItemTray& tray = AddItemTray(kit.hud, "Constructor");
    tray.object().SetActive(false);
    auto& constructor = kit.scene.Create("Cooking").Add<Constructor>();
    constructor.Content = tray.object();
    constructor.ScrollReck = tray.scroll;
    SceneObject& worktop = kit.scene["Worktop"];
    ClearWorktopOfGauge(worktop);
    for (const Cooking& cooking : kCookings) {
        AddTrayColumn(tray, constructor, cooking);
        WireShaker(worktop, constructor, view, cooking);
    }
    SceneObject& cancel = AddHudPiece(tray.object(), "Cancel", "sheets/buttons/Cross", hud::kTop, kCancelPlace);
    cancel.transform().SetLocalScale(kCancelScale);
    constructor.BtnCancel = cancel.Add<Button>();
    constructor.Tutoral = AddTapHand(worktop["ShakeHint"]);
    constructor.Tutoral->SetActive(false);
    return constructor;
}

void WirePlate(Scene& scene) {
    auto& plate = scene.Create("PlateManager").Add<PlateManager>();
    plate.Plate = scene["Plate"];
    plate.Water = scene["Plate/Food"].Get<SpriteRenderer>();
    plate.Spoon = WireSpoon(scene);
    for (const auto& taste : PorrigeSkin::Load("porridges")) plate.Colors.push_back(taste.PorrigeColor());
    const auto route = scene["PlateRoute"].Children();
    plate.StartPlatePoint = scene["PlateStart"].transform();
    plate.CentrePlatePoint = route.at(1)->transform();
    plate.End1PlatePoint = route.back()->transform();
    plate.End2PlatePoint = scene["PlateHide"].transform();
    plate.Plaska = scene["Splash"];
}

void WireNapkin(Scene& scene, KitchenView& view) {
    SceneObject& object = scene["Napkin"];
    auto& napkin = object.Add<SalfetkaMove>();
    napkin.currentScene = Scenes::Kitchen;
    napkin.PoinsMove = scene["NapkinRoute"].Children();
    napkin.musornik = scene["Bin"].Get<SpriteRenderer>();
    SceneObject& baby = scene["BibGame"];
    baby.SetActive(true);
    napkin.BtnPlaceMollo = baby.Add<ButtonCollider>();
    napkin._tutorialNepkin = AddDragHand(scene.root(), "NapkinHand", {object, scene["CookieRoute"].Children().back()});
    napkin.OnWiped += Bind(view, [&view] {
        // The face is clean, so the baby stops thinking of the napkin.
        OlderRoomView::HideCloud();
        view.ActivityDone(kAfterWipeSeconds);
    });
}

void WireFly(Scene& scene, KitchenView& view) {
    SceneObject& insect = AddInsect(scene.root(), "Fly", InsectKind::Fly);
    auto& fly = insect.Add<Mosquito>();
    fly.animMosquito = insect["Figure"].Get<Skeleton>();
    fly.animSwatter = insect["Swatter"].Get<Skeleton>();
    for (const char* path : {"FlightHigh", "FlightLow"}) {
        fly.points.push_back({.points = Tween::PointsOf(scene[path])});
    }
    view.moskito = fly;

    SceneObject& dummy = scene["Worktop/DummyButton"];
    dummy.Add<ButtonPulsationAnimation>()._targetScale = kDummyPulseScale;
    AddTapHand(dummy["Hint"]).SetActive(true);
    view.btnNipple = dummy.Add<Button>();
}

void WireCookies(const RoomKit& kit) {
    SceneObject& flights = AddRect(kit.hud, "FlyingCookies", Vec2(0)).object();
    const auto& cookies = kit.hud["RightPanel"].Get<RightPanel>().objBtnRightPanel_Cookies;
    for (int item = 0; item < std::ssize(cookies); ++item) {
        SceneObject& button = *cookies[item];
        if (item == kOwnTapCookie) {
            button.Add<СookiesMove>().flightLayer = flights;
        } else {
            button.Add<CookiesMoving>().flightLayer = flights;
        }
    }
}

void WireTap(Scene& scene) {
    SceneObject& tap = scene["Tap"];
    tap.SetActive(true);
    tap.Add<WatherDown>().Wother = tap["Water"];
}

void WireOlderKitchen(Scene& scene) {
    const RoomKit kit = AddRoomKit(scene);
    Slider& satiety = AddProgressBar(kit.hud, "Satiety");
    auto& seats = scene.Create("Seats").Add<CharDistibutionKitchen>();
    AddBabies(scene, seats);

    auto& view = AddOlderView<KitchenView>(kit, Panels());
    view.IndicatorSatiety = satiety;
    SceneObject& served = scene["Served"];
    view.StarsTwinkl = effects::Add(served, "ServedStars", effects::Stars()).object();
    view.Flowers = effects::Add(served, "ServedFlowers", effects::Flowers()).object();
    view.PointBotle = served.transform();
    view.PointPlate = scene["PlateStart"].transform();

    WireConstructor(kit, view);
    WirePlate(scene);
    WireNapkin(scene, view);
    WireFly(scene, view);
    WireCookies(kit);
    WireTap(scene);
}

}  // namespace

SceneDefinition OlderKitchenScene() {
    return OlderRoomScene(Scenes::Kitchen, "scenes/kitchen", WireOlderKitchen,
                          {"sheets/kitchen", "sheets/bibs", "sheets/cookies", "sheets/ingredients", kInsectSheet});
}

}  // namespace nursery::kitchen
