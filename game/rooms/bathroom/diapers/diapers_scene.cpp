/*
 * Builds the changing table's scene: view, diaper, napkin, towel, babies and the way to the next
 * room. Components are added to the scene's objects first, and then each baby's controller is
 * given references to them. The babies share one diaper, one set of tools and one progress gauge,
 * which the napkin and the dirt spots receive here. The napkin reports its end through the same
 * static event as the diaper's flight, and that event moves the controller on.
 */
#include "game/rooms/bathroom/diapers/diapers_scene.h"

#include "engine/content/content.h"
#include "engine/render/camera.h"
#include "game/rooms/bathroom/diapers/change/bin.h"
#include "game/rooms/bathroom/diapers/scene/char_distibution_diapers.h"
#include "game/rooms/bathroom/diapers/scene/fun_animation.h"
#include "game/rooms/bathroom/diapers/view_diapers.h"
#include "game/state/campaign/free_play.h"
#include "game/state/clouds/cloud.h"
#include "game/state/hints/hands.h"
#include "game/state/hints/hints.h"
#include "game/state/panels/older/older_panel_wiring.h"
#include "game/state/panels/panel_wiring.h"
#include "game/state/record/progress.h"
#include "game/state/room/room_kit.h"

namespace nursery {
namespace {

constexpr int kWhiffTrack = 1;
constexpr float kWipeHintSeconds = 2.6f;

/// The tray's hand: it drags while the towel is there, and taps the clean diaper that follows.
class TrayHand final : public Component {
public:
    // Has to be set before the hand is first enabled, because OnEnable() reads it.
    Ref<SceneObject> towel;

private:
    // The choice is made anew each time the hand appears, and exactly one of the two gestures is
    // active: dragging while the towel is active, tapping once it is not.
    void OnEnable() override {
        object()["Drag"].SetActive(towel->IsActiveSelf());
        object()["Tap"].SetActive(!towel->IsActiveSelf());
    }
};

ViewDiapers& WireView(const RoomKit& kit) {
    auto& view = kit.scene.Create("View").Add<ViewDiapers>();
    view.indicProgressMinigame = AddProgressBar(kit.hud).object();
    // The bar starts hidden, though its gauge is already handed out to the tools.
    view.indicProgressMinigame->SetActive(false);
    view.pfxConfettiFinish = kit.confetti;
    return view;
}

// Adds the flight, the buttons and the bin that HandOverDiaper() and HandOverTools() later fetch,
// so it has to run before the babies are wired.
void WireDiaper(const RoomKit& kit) {
    SceneObject& table = kit.scene["Table"];
    table["Bottom"].Get<Skeleton>().SetClip("Whiff", true, kWhiffTrack);
    // Off until DiapersMove::CanMove() turns it on, so that the diaper can't catch taps or
    // triggers while it is still worn.
    table["Bottom"].Get<Collider2D>().SetEnabled(false);
    auto& flight = table["Bottom"].Add<DiapersMove>();
    flight._wishCloud = kit.wishCloud;
    flight._trash = kit.scene["Trash/Inside"].transform();

    for (const char* part : {"BtnCentre", "BtnLeft", "BtnRight"}) {
        table[part].Add<ButtonCollider>();
        // Each button has a "Closed" and an "Open" point, and each point gets its own hand.
        // HandOverDiaper() finds them by path, such as "BtnLeft/Open/Hand".
        for (const auto& point : table[part].Children()) AddTapHand(*point);
    }
    kit.scene["Tray/BtnDiapers"].Add<ButtonCollider>();
    kit.scene["Trash/Bin"].Add<Bin>();
}

void WireNapkin(const RoomKit& kit, Slider& gauge) {
    Scene& scene = kit.scene;
    std::vector<Ref<SceneObject>> strokes = scene["Table/Strokes"].Children();
    // The napkin itself goes in front of the strokes, so the hint's path begins where the child
    // must pick it up.
    strokes.insert(strokes.begin(), scene["Napkin"]);

    SalfetkaMove& napkin = AddNapkin(scene["Napkin"]);
    napkin.currentScene = Scenes::Diapers;
    napkin.progress = gauge;
    napkin.PoinsMove = {scene["Trash/1NewPoint"], scene["Trash/1Poin"]};
    napkin.musornik = scene["Trash/Front"].Get<SpriteRenderer>();
    napkin.BtnPlaceMollo = scene["Table/BtnPlaceMollo"].Add<ButtonCollider>();
    napkin._tutorialNepkin = AddDragHand(scene.root(), "NapkinHand", strokes, kWipeHintSeconds);
    napkin._wishCloud = kit.wishCloud;
    // The same event ends the diaper's flight, so the controller advances in one way after either
    // job.
    napkin.OnWiped += Bind(napkin, [] { MolloControllerDiapers::OnShowStepTutorial().Raise(); });
}

void WireTowel(Scene& scene) {
    SceneObject& tray = scene["Tray"];
    auto& towel = tray["Towel"].Add<Towel>();
    for (const auto& droplet : scene["Table/droplet_towel"].Children())
        towel.Droplets.emplace_back(droplet->Add<Droplet>());
    // Serves the towel, and is also the far end of the drag hint below.
    towel.wetSpot = scene.Create("WetSpot");
    towel.switchOnOffFinger = Hints::AreOn();

    SceneObject& hand = tray.AddChild("Hand");
    // Switched off before TrayHand is added, whose OnEnable() needs both child hands and `towel`.
    // Left active, it could run before they are in place.
    hand.SetActive(false);
    AddTapHand(hand, "Tap");
    AddDragHand(hand, "Drag", {tray, towel.wetSpot});
    hand.Add<TrayHand>().towel = towel.object();
    towel.finger = hand;
}

// Makes a smudge for one baby. It hangs on the baby's rig, so it shows and hides with that baby,
// but it is placed at the table's "Tummy" point. The name must stay SalfetkaMove::kBodyDirt.
Gam& AddBodyDirt(SceneObject& baby, Slider& gauge) {
    SceneObject& spot = baby.AddChild(SalfetkaMove::kBodyDirt);
    Content::Build(spot, "sheets/wiping/Smudge");
    spot.transform().SetPosition(baby.scene()["Table/Tummy"].transform().Position());
    Gam& dirt = AddDirtSpot(spot);
    dirt.progress = gauge;
    return dirt;
}

// Each controller gets the same rigs and buttons, because there is a single diaper on the table.
// The components must already have been added by WireDiaper().
void HandOverDiaper(MolloControllerDiapers& controller, const SceneObject& table) {
    controller.animDiapersCentre = table["Bottom"].Get<Skeleton>();
    controller.animDiapersLeft = table["TabLeft"].Get<Skeleton>();
    controller.animDiapersRight = table["TabRight"].Get<Skeleton>();
    controller.diapersMove = table["Bottom"].Get<DiapersMove>();
    controller.DirtDiapers = table["DirtDiapers"];
    controller.BtnCentre = table["BtnCentre"].Get<ButtonCollider>();
    controller.BtnLeft = table["BtnLeft"].Get<ButtonCollider>();
    controller.BtnRight = table["BtnRight"].Get<ButtonCollider>();
    controller.TutCentre = table["BtnCentre/Closed/Hand"];
    controller.TutCentreDown = table["BtnCentre/Open/Hand"];
    controller.TutLeft = table["BtnLeft/Closed/Hand"];
    controller.TutLeftSide = table["BtnLeft/Open/Hand"];
    controller.TutRight = table["BtnRight/Closed/Hand"];
    controller.TutRightSide = table["BtnRight/Open/Hand"];
}

void HandOverTools(MolloControllerDiapers& controller, const RoomKit& kit) {
    Scene& scene = kit.scene;
    controller.BtnDiapers = scene["Tray/BtnDiapers"].Get<ButtonCollider>();
    // This is the hand with TrayHand on it, so one reference covers both the towel's hint and the
    // clean diaper's.
    controller.TutBtnDiapers = scene["Tray/Hand"];
    controller.Bin = scene["Trash/Bin"];
    controller.salfetkaMove = scene["Napkin"].Get<SalfetkaMove>();
    controller.TowelS = scene["Tray/Towel"].Get<Towel>();
    controller.dropletTowel = scene["Table/droplet_towel"];
    controller._wishCloud = kit.wishCloud;
    controller.wishIcon = {Content::GetSprite("sheets/needs/Diapers"), Content::GetSprite("sheets/wiping/Napkin")};
}

void WireBabies(const RoomKit& kit, Slider& gauge) {
    SceneObject& mat = kit.scene["Table/Baby"];
    auto& distributor = mat.Add<CharDistibutionDiapers>();
    // One rig and one controller for each baby, stored under the baby's slot so that the
    // distributor can find it by SlotOf().
    for (const Babyes baby : kBabiesBySlot) {
        Skeleton& rig = AddBabyRig(mat, baby, {.clip = "2_DiaperDirt"});
        distributor.objCharsMain[SlotOf(baby)] = rig.object();
        auto& controller = rig.object().Add<MolloControllerDiapers>();
        controller.animMollo = rig;
        controller.Gamno = AddBodyDirt(rig.object(), gauge);
        HandOverDiaper(controller, kit.scene["Table"]);
        HandOverTools(controller, kit);
    }
}

/// The scripted campaign and free play go on to another room, and not back to the house.
void WireWayOnward(const RoomKit& kit) {
    AddTopPanel(kit.hud);
    // The camera moves to "ViewWithPanel" in free play, or whenever the choose-menu mode is off.
    // Only a choose-menu game outside free play keeps the scene's own view.
    if (IsFreePlay() || !Progress::game().isChooseMenuMode) {
        Camera::Main()->transform().SetPosition(Vec2(kit.scene["ViewWithPanel"].transform().Position()));
    }
    // The cloud offers two ways on: food leads to the kitchen and sleep to the bedroom.
    AddCloud(kit.scene["Wish"], Vec2(0),
             {{"GameKitchen", Content::GetSprite("sheets/needs/Eat")},
              {"GameBedroom", Content::GetSprite("sheets/needs/Sleep")}});
}

void WireDiapers(Scene& scene) {
    const RoomKit kit = AddRoomKit(scene);
    // Taken first because the napkin and the babies' dirt both need it.
    Slider& gauge = WireView(kit).Gauge();
    WireDiaper(kit);
    WireNapkin(kit, gauge);
    WireTowel(scene);
    // Comes after the diaper, the napkin and the towel, whose components the controllers look up
    // with Get().
    WireBabies(kit, gauge);
    WireWayOnward(kit);
    for (const char* toy : {"Prusupka", "tube"}) scene[toy].Add<FunAnimation>();
}

}  // namespace

SceneDefinition DiapersScene() {
    return RoomScene(Scenes::Diapers, "scenes/diapers", WireDiapers, {"sheets/wiping", "sheets/needs", "rigs/cloud"});
}

}  // namespace nursery
