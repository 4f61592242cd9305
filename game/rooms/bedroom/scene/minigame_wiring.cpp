/*
 * Sets up the bedroom's babies and minigames by adding components to the scene's objects and
 * filling in their public fields. Each function returns what it has wired, and some results feed
 * others: `WireLamp` needs the blanket's minigame and `WireMosquito` the pacifier's, so those two
 * have to be wired first. The blanket and pacifier choices each get a panel on the HUD and a newly
 * created object to live on.
 */
#include "game/rooms/bedroom/scene/minigame_wiring.h"

#include "engine/content/content.h"
#include "game/rooms/bedroom/blankets/blanket_selection_minigame.h"
#include "game/rooms/bedroom/lamp/lamp_minigame.h"
#include "game/rooms/bedroom/lulling/lulling_minigame.h"
#include "game/rooms/bedroom/mosquito/mosquito_new.h"
#include "game/rooms/bedroom/pacifier/nipple_minigame.h"
#include "game/rooms/bedroom/scene/pop_in.h"
#include "game/state/hints/hands.h"
#include "game/state/panels/panel_wiring.h"

namespace nursery::bedroom {

Sprite WishIcon(std::string_view name) {
    // The view is copied into a string because a literal and a `std::string_view` cannot be joined
    // with `+`.
    return Content::GetSprite("sheets/bedroom_wishes/" + std::string(name));
}

Babies AddBedroomBabies(Scene& scene) {
    // Loaded once, outside `dress`, and then assigned to each baby that `dress` is given.
    const InstrumentSkins pacifiers = MinigameInstrumentSkin::FromSheet(GameProductType::Nipple, "sheets/pacifiers");
    const auto dress = [&](BedRoomPerson& baby) {
        Skeleton& rig = baby.AnimMollo();
        SceneObject& nipple = rig.Bone("Pacifier").AddChild("Nipple");
        // Starts hidden, so a baby wears no pacifier until something activates this object.
        nipple.SetActive(false);
        baby._nippleRenderer = nipple.Add<SpriteRenderer>();
        baby._nippleSkins = pacifiers;
        baby.biteMark = AddBiteMark(rig);
        baby._mosuitoSitTarget = scene["Cradle/MosquitoSeat"].transform();
    };
    return AddBabies<BedRoomPerson>(scene["Cradle/Baby"], {.clip = "1_Idle", .failSequence = {"1_Sad", "1_Idle"}},
                                    dress);
}

BlanketRemovingMinigame& WireNightBlanket(Scene& scene) {
    auto& blanket = scene["Cradle/NightBlanket"].Add<BlanketRemovingMinigame>();
    blanket._availableSkins = LoadBlanketSkins();
    return blanket;
}

LampLook& WireLampLook(Scene& scene) {
    auto& look = scene["Lamp"].Add<LampLook>();
    look.glow = scene["LampLight"];
    scene["Lamp"].Add<SortingGroup>();
    look.dimmed = {scene["Lamp"].Get<SpriteRenderer>(), scene["Lamp/Shade"].Get<SpriteRenderer>()};
    look._lampHandle = scene["Lamp/Cord/Handle"].transform();
    return look;
}

BaseMiniGame& WireLamp(Scene& scene, BlanketRemovingMinigame& blanket) {
    auto& lamp = scene["Lamp"].Add<LampMinigame>();
    lamp._minigameIcon = WishIcon("Lamp");
    lamp._blanketRemovingMinigame = blanket;
    // Has to come before the `Get<SortingGroup>` below, because `WireLampLook` is what adds the
    // group to the lamp.
    lamp._look = WireLampLook(scene);
    lamp._lightEffect = scene["Darkness"];
    lamp._lampSpRenderer = scene["Lamp"].Get<SortingGroup>();
    return lamp;
}

BaseMiniGame& WireBlanketChoice(const RoomKit& kit) {
    ItemSelectionPanel& panel =
        AddItemPanel(kit.hud, "Blankets", {.productType = GameProductType::Blanket, .hasCloseButton = true});
    // The close button is there from the start but does not respond until something turns it on.
    panel.SetCloseButtonInteracteble(false);

    auto& choice = kit.scene.Create("BlanketChoice").Add<BlanketSelectionMinigame>();
    choice._availableSkins = LoadBlanketSkins();
    // The first blanket doubles as the game's icon, so `LoadBlanketSkins` must return at least
    // one.
    choice._minigameIcon = choice._availableSkins.front().GetProductIcon();
    choice._blanketSelectionPanel = panel;
    choice._slectionTutorial = AddItemHand(panel.object());
    choice._blanketRenderer = kit.scene["Cradle/DayBlanket"].Get<SpriteRenderer>();
    return choice;
}

BaseMiniGame& WireLulling(Scene& scene) {
    auto& lulling = scene["Cradle"].Add<LullingMinigame>();
    lulling.swing = scene["Cradle"].Add<CradleSwing>();
    lulling._minigameIcon = WishIcon("Cradle");
    return lulling;
}

BaseMiniGame& WirePacifier(const RoomKit& kit) {
    // A choice is refused while the baby is busy with another, so the panel cannot know which one to lock.
    ItemSelectionPanel& panel =
        AddItemPanel(kit.hud, "Pacifiers", {.productType = GameProductType::Nipple, .locksChoice = false});

    auto& pacifier = kit.scene.Create("PacifierChoice").Add<NippleMinigame>();
    pacifier._minigameIcon = Content::GetSprite("sheets/pacifiers/Classic");
    pacifier._nippleSelectionPanel = panel;
    pacifier._slectionTutorial = AddItemHand(panel.object());
    return pacifier;
}

BaseMiniGame& WireMosquito(Scene& scene, BaseMiniGame& pacifier) {
    // `AddInsect` has already filled in the two rigs and the flight's centre, which leaves only
    // this room's own fields to set here.
    auto& mosquito = AddInsect<MosquitoNew>(scene.root(), InsectKind::Mosquito, scene["FlightCentre"].transform());
    mosquito._minigameIcon = WishIcon("Mosquito");
    mosquito._nippleMinigame = pacifier;
    return mosquito;
}

Sharmanka& WireMusicBox(Scene& scene) {
    SceneObject& object = scene["MusicBox"];
    // `PopIn` notes the figure's scale when it is added and springs back to that, so any lasting
    // resize has to come earlier.
    object["Figure"].Add<PopIn>();
    auto& box = object.Add<Sharmanka>();
    box._minigameIcon = WishIcon("MusicBox");
    box.animSharmanka = object["Figure"].Get<Skeleton>();
    box.Tutorial = AddTapHand(object["Hint"]);
    return box;
}

}  // namespace nursery::bedroom
