/*
 * Builds the older hub from the named objects of its art. The wiring function adds the camera, the
 * home button and the pause dialog, then the gift, the hub's controller with its six seats, and
 * last the nanny. Each seat makes one baby with its sleep effect, button and wish cloud, and hands
 * them to the controller under the seat's slot. Slot order ties the seats, the table of looks and
 * the nanny's points together, so they must change together.
 */
#include "game/hub/older/older_hub_scene.h"

#include "engine/content/content.h"
#include "engine/physics/collider.h"
#include "framework/core/screen/key_listener.h"
#include "game/hub/older/bonuses_goods_panel.h"
#include "game/hub/older/btn_choice_baby.h"
#include "game/hub/older/cam_transform_to_3x4.h"
#include "game/hub/older/hub_babies.h"
#include "game/hub/older/nanny_ctrl.h"
#include "game/hub/older/selection_menu_ctrl.h"
#include "game/hub/scene/wiring.h"
#include "game/state/effects/effects.h"
#include "game/state/panels/hud_piece.h"
#include "game/state/panels/panel_wiring.h"
#include "game/state/room/babies.h"
#include "game/state/room/pause_wiring.h"

namespace nursery::hub {
namespace {

/// By `TasksNames`.
constexpr const char* kWishes[]{"WakeUp", "Diapers", "Bottle", "Toys", "Porridge", "Bath", "Sleep"};
constexpr float kCloudScale = 0.55f;
constexpr float kSleepEffectScale = 0.5f;
constexpr float kConfettiScale = 0.8f;

void WireSeat(SelectionMenuCtrl& hub, SceneObject& seat, int slot) {
    const HubBabyLook& look = kHubBabies.at(static_cast<std::size_t>(slot));
    SceneObject& assembly = seat["Assembly"];
    Skeleton& rig = AddBabyRig(assembly, look.baby, {.clip = std::string(look.idleClip)});
    rig.object().SetActive(true);
    ParticleSystem& sleep = effects::Add(assembly, "Sleep", effects::Sleep());
    sleep.transform().SetLocalPosition(Vec2(0, 2.6f));
    // Dividing by the seat's scale cancels it: in a seat scaled to 0.8 the effect gets 0.5 / 0.8 =
    // 0.625, which the seat brings back to 0.5.
    sleep.transform().SetLocalScale(kSleepEffectScale / seat.transform().LocalScale().x);

    SceneObject& button = seat["Button"];
    button.Add<BtnChoiceBaby>(look.baby);

    // The cloud keeps its size whatever the seat's scale. One that rises to the left is a mirror image, whose picture
    // the cloud turns upright as it shows it.
    WishCloud& cloud = AddWishCloud(seat["Wish"], Vec2(0));
    cloud.transform().SetLocalScale(kCloudScale / seat.transform().LocalScale().x);

    // The hub uses these references without checking them as it starts, so each seat has to fill
    // in its whole slot.
    hub.Anim(slot) = rig;
    hub.objAssembly[slot] = assembly;
    hub.sleepEffects[slot] = sleep;
    hub.objPointIdle[slot] = seat["Idle"].transform();
    hub.objPointSleep[slot] = seat["Sleep"].transform();
    hub.objOdejalka[slot] = seat["Bed"];
    hub.objButtons[slot] = button;
    hub.WishCloudOf(slot) = cloud;
}

/// The pictures of every good, by group, in the order of the items.
std::array<std::vector<Sprite>, kGoodsGroups.size()> GiftPictures() {
    const DataValue& gifts = Content::GetData("data/gifts");
    std::array<std::vector<Sprite>, kGoodsGroups.size()> pictures;
    // One index picks the group's list of picture names and its place in the result, so
    // `kGiftPictureLists` has to keep the order of `kGoodsGroups`.
    for (std::size_t group = 0; group < kGoodsGroups.size(); ++group) {
        for (const DataValue& picture : gifts[kGiftPictureLists[group]])
            pictures[group].push_back(Content::GetSprite(picture.AsText()));
    }
    return pictures;
}

/// Added before the hub, so that it is ready to give when the hub looks at the finished tasks.
void WireGift(Scene& scene, SceneObject& hud) {
    SceneObject& object = hud.AddChild("Gift");
    object.Add<RectTransform>().Stretch();
    SceneObject& shown = AddHudPiece(object, "Panel", "sheets/gift/Panel", hud::kMiddle, Vec2(0));
    shown.Get<RectTransform>().Stretch();
    shown.SetActive(false);

    // The component sits on the outer object rather than on the panel, so hiding the panel does
    // not switch it off as well.
    auto& gift = object.Add<BonusesGoodsPanel>();
    gift.assebledPanel = shown;
    gift.picture = shown["Box/Picture"].Get<Image>();
    gift.picture->preserveAspect = true;
    gift.lists = GiftPictures();
    gift.pictures = object.Add<TexturesNearView>();
    // None of these sheets is in the scene's preload list.
    gift.pictures->textures = Content::GetTextures(kGiftSheets);
    SceneObject& confetti = scene["Confetti"];
    confetti.transform().SetLocalScale(kConfettiScale);
    gift.pfxConfetti_1 = effects::Add(confetti, "Left", effects::ConfettiCannon(effects::Corner::Left));
    gift.pfxConfetti_2 = effects::Add(confetti, "Right", effects::ConfettiCannon(effects::Corner::Right));

    auto& animator =
        shown.Add<Animator>(AnimatorController("clips/gift_panel").Rest("Rest").Once("ToScale").TriggerEach());
    // The names on the left have to match the events in the clip. `ParticlesLaunch` is bound to
    // this gift, which holds the two confetti effects set above.
    animator.OnEvent("SoundFxVshoooh", &BonusesGoodsPanel::SoundFxVshoooh);
    animator.OnEvent("SoundFxTadam", &BonusesGoodsPanel::SoundFxTadam);
    animator.OnEvent("SoundFxBlestki", &BonusesGoodsPanel::SoundFxBlestki);
    animator.OnEvent("ParticlesLaunch", Bind(gift, &BonusesGoodsPanel::ParticlesLaunch));
    shown["Box/Ok"].Add<Button>().OnClick += Bind(gift, &BonusesGoodsPanel::ButtonOk);
}

void WireNanny(Scene& scene) {
    auto& nanny = scene.Create("NannyCtrl").Add<NannyCtrl>();
    nanny.objNanny = scene["Nanny"];
    // Pushed in slot order, because `NannyMoving` uses a baby's slot as the index; a point out of
    // place would send her to the wrong baby.
    for (int slot = 0; slot < kBabyCount; ++slot) {
        nanny.objPointMove.push_back(scene["NannyPoints/Nanny" + std::to_string(slot)].transform());
    }
}

void WireOlderHub(Scene& scene) {
    // The camera goes on first, since `C_CamTransformTo3x4` looks for it on its own object when it
    // wakes.
    scene.Create("Camera").Add<Camera>().object().Add<C_CamTransformTo3x4>();
    SceneObject& hud = scene["Hud"];
    AddHomeButton(hud).OnClick += LeaveForMenu;
    // The hub is the house of the older babies: home from its pause dialog is the menu, as from its own button.
    PausePanel& pause = AddPause(hud, &LeaveForMenu);
    WireGift(scene, hud);

    auto& hub = scene.Create("Hub").Add<SelectionMenuCtrl>();
    // The hub watches this object every frame and takes the babies' buttons away while it is
    // active.
    hub.objPausePanel = pause.pannel->object();
    // The hub picks a picture by task number, so the icons must be added in the order of
    // `kWishes`.
    for (const char* wish : kWishes)
        hub.wishIcon.push_back(Content::GetSprite(std::string("sheets/campaign_steps/") + wish));
    for (int slot = 0; slot < kBabyCount; ++slot) WireSeat(hub, scene["Babies/Seat" + std::to_string(slot)], slot);
    // After the hub, so that she finds who has a task.
    WireNanny(scene);
}

}  // namespace

// Only the name depends on `id`; art, wiring and preloaded sheets are the same under either name.
SceneDefinition OlderHubScene(Scenes id) {
    return {
        .name = EnumName(id),
        .art = {"scenes/older_hub"},
        .wire = WireOlderHub,
        .preload = {"rigs/baby", "rigs/hand", "sheets/campaign_steps", "sheets/effects", "sheets/buttons", "sheets/ui",
                    "sheets/hud", "sheets/reward", "sheets/gift", "sheets/blankets", "sheets/needs", "sheets/room"},
        .drawnSmall = {"rigs/baby"}};
}

}  // namespace nursery::hub
