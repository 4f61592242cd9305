#include "game/rooms/bedroom/older/older_bedroom_wiring.h"

#include "engine/animation/bone_links.h"
#include "engine/content/content.h"
#include "engine/render/sorting_group.h"
#include "game/rooms/bedroom/mobile/mobil.h"
#include "game/rooms/bedroom/older/mollo_controller_bedroom.h"
#include "game/rooms/bedroom/scene/minigame_wiring.h"
#include "game/rooms/bedroom/scene/pop_in.h"
#include "game/rooms/common/insect/bite_mark.h"
#include "game/state/effects/effects.h"
#include "game/state/hints/hands.h"
#include "game/state/panels/hud_piece.h"
#include "game/state/panels/panel_wiring.h"
#include "game/state/record/progress.h"
#include "game/state/room/babies.h"
#include "game/state/scene_kit/button_collider.h"

namespace nursery::bedroom {
namespace {

/// Round the pacifier, in the baby's units.
constexpr float kTakeBackReach = 0.9f;
constexpr float kMarkScale = 0.45f;
/// At the foot of the toy's round, on the right.
constexpr Vec2 kConfirmPlace{40, -40};
constexpr Vec2 kCancelPlace{-380, 340};
constexpr Vec2 kTickPlace{0, -310};
constexpr float kWhiffsPerSecond = 1.6f;
constexpr int kWhiffsOrder = 40;

SceneObject& AddTakeBackButton(Skeleton& rig) {
    SceneObject& button = rig.object().AddChild("TakeBack");
    button.SetAsFirstSibling();
    button.Add<BoneFollower>(rig.Bone("Pacifier"));
    button.Add<CircleCollider2D>(kTakeBackReach);
    button.Add<ButtonCollider>();
    return button;
}

/// Green whiffs that rise from the diaper and sway, as the letters rise from a sleeper.
ParticleSettings Whiffs() {
    ParticleSettings whiffs = effects::Sleep();
    whiffs.rate = kWhiffsPerSecond;
    whiffs.direction = {80, 100};
    whiffs.sprites = {Content::GetSprite("sheets/older_bedroom/Whiff")};
    return whiffs;
}

/// Over the baby while the diaper is full.
SceneObject& AddSmell(Skeleton& rig) {
    SceneObject& smell = rig.Bone("BClothes").AddChild("Smoke");
    effects::Add(smell, "Whiffs", Whiffs(), kWhiffsOrder).object().SetActive(true);
    smell.SetActive(false);
    return smell;
}

void Dress(BaseMiniGamePerson& person, const InstrumentSkins& pacifiers) {
    Skeleton& rig = person.AnimMollo();
    auto& baby = person.object().Add<MolloControllerBedroom>();
    SceneObject& nipple = rig.Bone("Pacifier").AddChild("Nipple");
    nipple.SetActive(false);
    baby.nipple = nipple.Add<SpriteRenderer>();
    baby.nippleSkins = pacifiers;
    baby.spriteCircleWince = AddBiteMark(rig);
    baby.Smoke = AddSmell(rig);
    AddTakeBackButton(rig);
}

SceneObject& AddMark(SceneObject& place, std::string name, std::string_view sprite, Vec2 offset) {
    SceneObject& mark = AddHudPiece(place, std::move(name), sprite, hud::kMiddle, offset);
    mark.transform().SetLocalScale(kMarkScale);
    mark.SetActive(false);
    return mark;
}

MobilConstructorOLD::ItemMobilConstructor WirePlace(SceneObject& slot) {
    SceneObject& hook = slot["Hook"];
    SceneObject& toy = hook["Toy"];
    MobilConstructorOLD::ItemMobilConstructor place{.anim = toy.Get<Image>(), .btnClick = toy.Add<Button>()};
    place.objRedCircle = AddMark(hook, "Chosen", "sheets/buttons/Chosen", Vec2(0));
    place.objRedCircle->SetAsFirstSibling();
    place.objAnim = AddMark(hook, "Open", "sheets/buttons/Blank", Vec2(0));
    place.objAnim->SetAsFirstSibling();
    place.animTut = place.objAnim->Add<Animator>(AnimatorController("clips/mobile_place").Rest("Off").Loop("On"));
    place.objConfirm = AddMark(hook, "Confirm", "sheets/buttons/Tick", kConfirmPlace);
    place.objConfirm->Add<MobilToyConfirmButton>()._confirmButton = place.btnClick;
    place.objTutorial = AddTapHand(hook);
    return place;
}

/// On the darkness. While it covers the room, the moon shines through it at its own order, over the veil; once it
/// lifts, the moon goes back behind the mobile.
class MoonOverTheDark final : public Component {
public:
    Ref<SortingGroup> moonBehindMobile;

private:
    void OnEnable() override { moonBehindMobile->SetEnabled(false); }
    void OnDisable() override {
        if (moonBehindMobile) moonBehindMobile->SetEnabled(true);
    }
};

}  // namespace

std::vector<Ref<SceneObject>> AddOlderBedroomBabies(Scene& scene, const InstrumentSkins& pacifiers) {
    const auto dress = [&pacifiers](BaseMiniGamePerson& person) { Dress(person, pacifiers); };
    AddBabies<BaseMiniGamePerson>(scene["Cradle/Baby"], {.clip = "1_Sleep"}, dress);
    std::vector<Ref<SceneObject>> rigs;
    rigs.reserve(kBabiesBySlot.size());
    for (const Babyes baby : kBabiesBySlot) rigs.emplace_back(scene["Cradle/Baby/" + EnumName(baby)]);
    return rigs;
}

std::vector<Ref<SceneObject>> AddBlankets(Scene& scene, const BlanketSkins& skins) {
    const SceneObject& model = scene["Cradle/DayBlanket"];
    std::vector<Ref<SceneObject>> blankets;
    for (std::size_t skin = 0; skin < skins.size(); ++skin) {
        SceneObject& blanket = scene["Cradle"].AddChild("Blanket" + std::to_string(skin + 1));
        blanket.transform().SetLocalPosition(model.transform().LocalPosition());
        blanket.transform().SetLocalScale(model.transform().LocalScale());
        auto& renderer = blanket.Add<SpriteRenderer>();
        renderer.sprite = skins[skin].SkinSprite();
        renderer.sortingOrder = model.Get<SpriteRenderer>().sortingOrder;
        blanket.SetActive(false);
        blankets.emplace_back(blanket);
    }
    return blankets;
}

lightSwitch& WireLightSwitch(Scene& scene) {
    auto& light = scene["Lamp"].Add<lightSwitch>();
    WireLampLook(scene);
    light.objecctLight = scene["Darkness"];
    light.objTorsher = scene["Lamp"];
    return light;
}

Cradle& WireCradle(Scene& scene) {
    SceneObject& object = scene["Cradle"];
    auto& cradle = object.Add<Cradle>();
    cradle.swing = object.Add<CradleSwing>();
    cradle.collider = object.Get<Collider2D>();
    return cradle;
}

SwipeColider& WireBlanketSwipe(Scene& scene) {
    // The night blanket's own picture is not used: the blankets of the day lie there at night too.
    SceneObject& area = scene["Cradle/NightBlanket"];
    area.SetActive(true);
    auto& swipe = area.Add<SwipeColider>();
    swipe.Show(false);
    return swipe;
}

MobilOld& WireOlderMobile(Scene& scene) {
    SceneObject& object = scene["Mobile"];
    object.Add<PopIn>();
    auto& mobile = object.Add<MobilOld>();
    mobile.Tutorial = AddTapHand(object["Hint"]);
    mobile.AnimMobilTop = object["Top"].Get<Skeleton>();
    mobile.toysAnimator = object["Strings"].Add<Animator>(
        AnimatorController("clips/mobile_toys").Loop(Mobil::kToysIdle).Loop(Mobil::kToysRotation).TriggerEach());
    mobile.Center = object["Strings/Center"].transform();
    // The toys' orders, which follow the turn, count only among the strings: the room's darkness still covers them.
    object["Strings"].Add<SortingGroup>().sortingOrder = object["Top"].Get<Skeleton>().sortingOrder;
    mobile.toySkins = MinigameInstrumentSkin::FromSheet(GameProductType::HangingToy, "sheets/hanging_toys");
    const std::array<Ref<MobilHangingToy>*, MobilOld::kToys> toys{&mobile.AnimMobilBottom1, &mobile.AnimMobilBottom2,
                                                                  &mobile.AnimMobilBottom3, &mobile.AnimMobilBottom4};
    for (std::size_t place = 0; place < toys.size(); ++place) {
        SceneObject& string = object["Strings/String" + std::to_string(place)];
        SceneObject& picture = string["Toy/Picture"];
        auto& hanging = picture.Add<MobilHangingToy>();
        hanging._toyRenderer = picture.Get<SpriteRenderer>();
        *toys[place] = hanging;
        mobile.listObj.at(place) = {string.name(), string["Toy"].transform(), hanging._toyRenderer};
    }
    return mobile;
}

MobilConstructorOLD& WireOlderConstructor(SceneObject& object) {
    SceneObject& bench = object["Bench"];
    bench.Add<PopIn>();
    auto& constructor = object.Add<MobilConstructorOLD>();
    // The campaign leads the child through its steps with hints, and so through the mobile; free play lets the child
    // build it at will, with the tick and the beckoning places.
    constructor.isTutorial = Progress::game().typeGame == TypeGame::Campaign;
    constructor.BtnsAnimTop = AddItemPanel(
        object, "Tops", {.productType = GameProductType::Mobile, .isInPlace = true, .edge = ScreenEdge::Left});
    constructor.BtnsAnimBottom = AddItemPanel(
        object, "Toys", {.productType = GameProductType::HangingToy, .locksChoice = false, .isInPlace = true});
    constructor.TutRightPanel = AddItemHand(object["Tops"]);
    constructor.TutLeftPanel = AddItemHand(object["Toys"]);
    constructor.scroll = object["Toys"].Get<ItemTray>().scroll;
    constructor.Content = constructor.scroll->content;
    constructor.Reck = object["Tops"].Get<ItemTray>().scroll;
    // Each place's hand points at a toy of its own, one row down the list from the last place's.
    for (int place = 0; place < MobilConstructorOLD::kPlaces; ++place) {
        SceneObject& hint = AddTapHand(AddItemPoint(object["Toys"], place), "PlaceHand" + std::to_string(place + 1));
        constructor.TutsLeftPanel.at(static_cast<std::size_t>(place)) = hint;
    }
    constructor.toySkins = MinigameInstrumentSkin::FromSheet(GameProductType::HangingToy, "sheets/hanging_toys");
    const std::array<Ref<SceneObject>*, MobilConstructorOLD::kPlaces> tops{&constructor.Top1, &constructor.Top2,
                                                                           &constructor.Top3, &constructor.Top4};
    std::size_t top = 0;
    for (const auto& preview : bench["Previews"].Children()) {
        preview->Add<PopIn>();
        preview->SetActive(false);
        constructor.topSkins.emplace_back(Content::GetSprite("sheets/mobile_tops/" + preview->name()), preview->name());
        *tops.at(top++) = preview;
    }
    int place = 0;
    for (const auto& slot : bench["Slots"].Children()) {
        constructor.itemsMobilConstructor.at(static_cast<std::size_t>(place++)) = WirePlace(*slot);
    }
    constructor.imgPalka = bench["Outline"];
    // Beneath the toys, since here it shows while the top is chosen, and not over it.
    bench["Tick"].Get<RectTransform>().SetAnchoredPosition(kTickPlace);
    constructor.BtnConfirm = bench["Tick"].Add<Button>();
    SceneObject& cancel = AddHudPiece(bench, "Cancel", "sheets/buttons/Cross", hud::kMiddle, kCancelPlace);
    constructor.BtnCancel = cancel.Add<Button>();
    return constructor;
}

SceneObject& AddNightWindow(Scene& scene) {
    SceneObject& window = scene.Create("NightWindow");
    for (const char* part : {"Darkness/NightSky", "Darkness/Moon"}) scene[part].SetParent(window);
    // Out in the sky, behind the mobile that hangs before the window, while the light is on.
    auto& behindMobile = window["Moon"].Add<SortingGroup>();
    behindMobile.sortingOrder = scene["Mobile/Top"].Get<Skeleton>().sortingOrder - 1;
    scene["Darkness"].Add<MoonOverTheDark>().moonBehindMobile = behindMobile;
    return window;
}

}  // namespace nursery::bedroom
