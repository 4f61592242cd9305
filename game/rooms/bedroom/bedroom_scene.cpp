/*
 * Builds the bedroom: the room kit, the babies, the indicator, the tutorial hands and the
 * minigames go into the scene, and the controller gets references to them. `BedroomScene` hands
 * `WireBedroom` to `RoomScene` as the builder, together with the sheets the room draws from. The
 * controller receives one list of the available minigames and two ordered lists, for night and for
 * day. Those two share the lamp, pacifier, constructor and music box, so these must work on both
 * visits.
 */
#include "game/rooms/bedroom/bedroom_scene.h"

#include "game/rooms/bedroom/bedroom_controller.h"
#include "game/rooms/bedroom/bedroom_tutorials.h"
#include "game/rooms/bedroom/scene/minigame_wiring.h"
#include "game/rooms/bedroom/scene/mobile_wiring.h"
#include "game/rooms/common/insect/insect.h"
#include "game/state/hints/hands.h"
#include "game/state/panels/panel_wiring.h"

namespace nursery::bedroom {
namespace {

void WireIndicator(SceneObject& hud, BedroomController& controller) {
    IndicatorPanel& indicator = AddIndicator(hud);
    indicator.object().SetAsFirstSibling();  // Beneath the constructor's tops.
    controller._progressBar = indicator;
    controller.Slider = indicator.Slider;
    controller.indicProgressMinigameMain = indicator.object();
}

// The places in `objPoints` are hint numbers: 0 is the lamp, 1 the blanket swipe and 6 the cradle.
// The null places between them keep the cradle at 6.
void WireTutorials(const RoomKit& kit) {
    Scene& scene = kit.scene;
    const auto swipe = scene["BlanketSwipe"].Children();
    auto& tutorials = scene.Create("Tutorials").Add<BedroomTutorials>();
    // The minigames begin by themselves, so there are no start buttons to point at.
    tutorials.objPoints = {
        scene["Lamp/Cord/Handle/Hint"], swipe.front(), nullptr, nullptr, nullptr, nullptr, scene["Cradle/Hint"]};
    tutorials.objTutorial = AddTapHand(tutorials.object());
    tutorials.objTutorialSwipe = AddDragHand(tutorials.object(), "SwipeHand", swipe);
    tutorials.objTutorialUI = AddTapHand(kit.hud, "ButtonHand");
}

void WireBedroom(Scene& scene) {
    const RoomKit kit = AddRoomKit(scene);
    auto& controller = AddRoomController<BedroomController>(kit, AddBedroomBabies(scene));
    WireIndicator(kit.hud, controller);
    WireTutorials(kit);

    // Made before the lamp, which takes it. For the same reason the pacifier precedes the mosquito
    // and the mobile precedes the constructor.
    BlanketRemovingMinigame& nightBlanket = WireNightBlanket(scene);
    BaseMiniGame& lamp = WireLamp(scene, nightBlanket);
    BaseMiniGame& blankets = WireBlanketChoice(kit);
    BaseMiniGame& pacifier = WirePacifier(kit);
    BaseMiniGame& mosquito = WireMosquito(scene, pacifier);
    BaseMiniGame& lulling = WireLulling(scene);
    BaseMiniGame& musicBox = WireMusicBox(scene);
    Mobil& mobile = WireMobile(scene);
    BaseMiniGame& constructor = WireConstructor(kit, mobile);
    BaseMiniGame& nightFinale = AddFinale(kit, Task::BedoomNight);
    BaseMiniGame& dayFinale = AddFinale(kit, Task::BedRoomDay);

    controller._availableMinigames = {lamp,    nightBlanket, pacifier, blankets,    constructor, mosquito,
                                      lulling, musicBox,     mobile,   nightFinale, dayFinale};
    // Both lists run in the order of `night::Entry` and `day::Entry`: `day::kLulling` is 4, and
    // the lulling is the fifth game of the day. `nightBlanket` is in neither, because the lamp
    // begins it.
    controller._nightMinigameSequence = {lamp, pacifier, constructor, musicBox, nightFinale};
    controller._dayMinigameSequence = {pacifier, blankets, constructor, mosquito, lulling, musicBox, lamp, dayFinale};
}

}  // namespace

SceneDefinition BedroomScene() {
    return RoomScene(Scenes::Bedroom, "scenes/bedroom", WireBedroom,
                     {"sheets/bedroom_wishes", "sheets/blankets", "sheets/blanket_icons", "sheets/pacifiers",
                      "sheets/mobile_tops", "sheets/hanging_toys", kInsectSheet});
}

}  // namespace nursery::bedroom
