/*
 * Builds the older bedroom: it loads the pacifier and blanket skins, makes the view with its
 * panels, stores each wired object of the room in a field of that view, and adds the babies last.
 * Each set of skins is loaded once and shared, so the panels and the objects in the room agree on
 * which index is which skin.
 */
#include "game/rooms/bedroom/older/older_bedroom_scene.h"

#include "engine/physics/collider.h"
#include "game/rooms/bedroom/blankets/blanket_skin.h"
#include "game/rooms/bedroom/older/bedroom_view.h"
#include "game/rooms/bedroom/older/char_distibution_bed_room.h"
#include "game/rooms/bedroom/older/older_bedroom_wiring.h"
#include "game/rooms/bedroom/scene/minigame_wiring.h"
#include "game/rooms/common/insect/insect.h"
#include "game/state/hints/hands.h"
#include "game/state/panels/panel_wiring.h"
#include "game/state/room/older/older_room_kit.h"

namespace nursery::bedroom {
namespace {

// Icons keep the order of the skins, so an icon's place in its list is also the index of its skin.
// The first icon of each list stands for the whole activity, so both sets need at least one skin:
// front() on an empty vector is undefined.
OlderPanels Panels(const InstrumentSkins& pacifiers, const BlanketSkins& blankets) {
    std::vector<Sprite> pacifierIcons;
    for (const auto& pacifier : pacifiers) pacifierIcons.push_back(pacifier.GetProductIcon());
    std::vector<Sprite> blanketIcons;
    for (const auto& blanket : blankets) blanketIcons.push_back(blanket.GetProductIcon());
    return {.activities = {{"Nipple", pacifierIcons.front()},
                           {"Bedcover", blanketIcons.front()},
                           {"Mobil", WishIcon("Mobile")},
                           {"Sharmanka", WishIcon("MusicBox")}},
            .lists = {{"1", "1", GameProductType::Nipple, pacifierIcons},
                      {"Bedcover", "2", GameProductType::Blanket, blanketIcons}},
            .wishes = {{"LightSwitch", WishIcon("Lamp")}, {"Bed", WishIcon("Cradle")}}};
}

// The drag hand is given the children of BlanketSwipe, so they are changed in the scene's data and
// not here.
void WireHints(const RoomKit& kit, BedroomView& view) {
    view.TutHandOdialko = AddDragHand(kit.scene.root(), "SwipeHand", kit.scene["BlanketSwipe"].Children());
    view.TutHandOdialkoPanel = AddItemHand(kit.hud["RightPanel"]);
}

void WireOlderBedroom(Scene& scene) {
    const RoomKit kit = AddRoomKit(scene);
    AddIndicator(kit.hud).object().SetAsFirstSibling();  // Beneath the constructor.
    // The same set goes to the panel and to the rigs: icon 2 of the list and the pacifier that a
    // rig wears for "Nipple3" are one skin.
    const InstrumentSkins pacifiers = MinigameInstrumentSkin::FromSheet(GameProductType::Nipple, "sheets/pacifiers");
    const BlanketSkins blankets = LoadBlanketSkins();

    auto& view = AddOlderView<BedroomView>(kit, Panels(pacifiers, blankets));
    view.odijalkos = AddBlankets(scene, blankets);
    view.LightSwitch = WireLightSwitch(scene);
    view.cradle = WireCradle(scene);
    view.SwipeOdialko = WireBlanketSwipe(scene);
    view.sharmanka = WireMusicBox(scene);
    view.mobil = WireOlderMobile(scene);
    view.mobilConstructor = WireOlderConstructor(kit.hud["Constructor"]);
    // The bench covers the room's panels while the child builds.
    for (const char* panel : {"LeftPanel", "RightPanel", "HomeRooms"}) {
        // The constructor's index is read afresh for each panel, since the move before may have
        // shifted it.
        kit.hud[panel].SetSiblingIndex(kit.hud["Constructor"].SiblingIndex());
    }
    // This moves the sky and the moon to a new parent, so from here on they are found under
    // NightWindow and no longer under Darkness.
    view.NightSmaile = AddNightWindow(scene);
    WireHints(kit, view);

    // The babies wake after the view, which they are handed to.
    auto& distributor = scene.Create("Babies").Add<CharDistibutionBedRoom>();
    distributor.objCharsMain = AddOlderBedroomBabies(scene, pacifiers);
}

}  // namespace

SceneDefinition OlderBedroomScene() {
    return OlderRoomScene(Scenes::Bedroom, "scenes/bedroom", WireOlderBedroom,
                          {"sheets/bedroom_wishes", "sheets/blankets", "sheets/blanket_icons", "sheets/pacifiers",
                           "sheets/mobile_tops", "sheets/hanging_toys", "sheets/older_bedroom"});
}

}  // namespace nursery::bedroom
