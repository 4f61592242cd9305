#include "game/aquarium/cleaning/cleaning_scene.h"

#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/render/sprite_mask.h"
#include "framework/core/utils/enum_names.h"
#include "framework/services/scenes/go_to_scene_button.h"
#include "framework/services/scenes/scenes.h"
#include "game/aquarium/cleaning/cleaning_controller.h"
#include "game/aquarium/cleaning/cleaning_panel.h"
#include "game/aquarium/cleaning/clickable_item.h"
#include "game/aquarium/cleaning/duckweed_fade.h"
#include "game/aquarium/cleaning/erase_controller.h"
#include "game/aquarium/cleaning/net_movement.h"
#include "game/aquarium/cleaning/scale_animator.h"
#include "game/aquarium/cleaning/snail.h"
#include "game/aquarium/kit/draggable_and_droppable.h"
#include "game/aquarium/kit/item.h"
#include "game/aquarium/kit/item_scale_animation.h"
#include "game/aquarium/scene/aquarium_kit.h"
#include "game/aquarium/scene/shelf.h"
#include "game/state/effects/effects.h"
#include "game/state/masks/controller_mask.h"

namespace nursery::aquarium {
namespace {

constexpr const char* kSheet = "sheets/aquarium_cleaning";
constexpr const char* kSnailRig = "rigs/aquarium_snail";
constexpr Scenes kNextScene = Scenes::AquariumDecor;

// A placed tool beats twice, and only then may the tank be tapped.
constexpr float kToolPulseSeconds = 0.22f;
constexpr int kToolPulseLoops = 2;
constexpr float kToolPulseGrowth = 0.08f;
// What waits for a tap keeps beating, gently.
constexpr float kHintPulseSeconds = 0.4f;
constexpr float kHintPulseGrowth = 0.08f;

// The glass.
constexpr float kCleanShare = 0.7f;
constexpr float kSpongeWidth = 1.5f;
/// The sparkle spreads over the whole glass.
constexpr Vec2 kSparkleArea{9.4f, 5.4f};
constexpr float kSparkleLeast = 0.35f;
constexpr float kSparkleMost = 0.8f;
constexpr int kSparkleBurstFactor = 3;

// The net's fetch: in from above on the right, then up and out of view, also in a 4:3 window. It comes in steeply, so
// that its place never reaches the net icons waiting at the right, which would count as placing it again. The path
// keeps one pace, and the trash is taken into the net a moment after the scoop, so the pace decides how deep in the bag
// it rides.
constexpr float kThrowOutSeconds = 4.5f;
constexpr Vec3 kApproachOffset{0.5f, 1.1f, 0};
constexpr Vec3 kLiftOffset{0, 10.8f, 0};
constexpr float kLiftTurnDegrees = -24;
constexpr float kNetReturnSeconds = 1.2f;
constexpr int kNetRimOrder = 3;
constexpr int kNetRimOverTrashOrder = 5;

// The snail crawls at one pace and nibbles while the duckweed fades.
constexpr float kSnailSpeed = 1.4f;
constexpr Vec2 kSnailGlideOffset{0, 0.7f};
constexpr float kDuckweedFadeSeconds = 1.4f;

constexpr float kBubblesVolume = 0.35f;
constexpr float kDisgustVolume = 0.8f;
constexpr float kSandVolume = 0.8f;
constexpr float kThrowOutVolume = 0.9f;
constexpr float kSnailMovementVolume = 0.6f;

enum ShelfColumn { kSponges, kNets, kSnails };

ItemScaleAnimation& AddPulse(SceneObject& object, PurchasableItemPanel& panel, bool isHint) {
    auto& pulse = object.Add<ItemScaleAnimation>();
    pulse._purchasableItemPanel = panel;
    pulse._loopType = LoopType::Yoyo;
    pulse._ease = Ease::InOutSine;
    pulse._duration = isHint ? kHintPulseSeconds : kToolPulseSeconds;
    pulse._loopCount = isHint ? kForever : kToolPulseLoops;
    pulse._maxScaleIncrease = isHint ? kHintPulseGrowth : kToolPulseGrowth;
    return pulse;
}

/// A tool's place, which takes the dragged icon, shows it placed and beats twice.
template <class Look>
Look& AddTool(SceneObject& place, PurchasableItemPanel& panel, const Icons& icons, Vec2 glideOffset) {
    auto& look = place.Add<Look>();
    AddToolPlace(place, panel, icons, glideOffset);
    AddPulse(place, panel, /*isHint=*/false);
    return look;
}

/// The glass gleams and fizzes with clean bubbles when the last patch is gone.
EraseController& WireSponge(Scene& scene, const Icons& sponges) {
    scene.Create("SpongeControl").Add<Draggable>()._purchasableItems = sponges;

    SceneObject& dirt = scene["Dirt"];
    auto& masks = dirt.Add<DrawAndErase::ControllerMask>();
    for (const Ref<SceneObject>& patch : dirt.Children()) masks.sprites.push_back(patch);
    masks.percentToRdy = kCleanShare;
    masks.m_BrushSize = kSpongeWidth;

    auto& erase = dirt.Add<EraseController>();
    erase._purchasableItems = sponges;
    ParticleSettings clean = effects::Twinkle();
    clean.area = kSparkleArea;
    clean.size = {kSparkleLeast, kSparkleMost};
    for (ParticleBurst& burst : clean.bursts) burst.count *= kSparkleBurstFactor;
    clean.sprites = {Content::GetSprite(fmt::format("{}/Gleam", kSheet)),
                     Content::GetSprite(fmt::format("{}/CleanBubble", kSheet))};
    // It waits, switched on, for the glass to be clean.
    clean.playOnActivation = false;
    ParticleSystem& sparkle = effects::Add(scene["Sparkle"], "Clean", clean);
    sparkle.object().SetActive(true);
    erase._cleanParticleSystem = sparkle;
    return erase;
}

/// Lets the net show only where the clip's picture is.
void ClipNet(SceneObject& clip, SceneObject& net) {
    auto& shape = clip.Get<SpriteRenderer>();
    auto& mask = clip.Add<SpriteMask>();
    mask.sprite = shape.sprite;
    mask.scope = net;
    shape.SetEnabled(false);
    net.Get<SpriteRenderer>().maskInteraction = MaskInteraction::VisibleInsideMask;
    net["Front"].Get<SpriteRenderer>().maskInteraction = MaskInteraction::VisibleInsideMask;
}

/// The net is drawn in two halves, its bag behind the trash and its rim in front, so that what it scoops rides inside.
/// Each net has its own pair of pictures; the rim stays where the art puts it.
void AddNetLooks(SceneObject& place, PurchasableItemPanel& panel, const Icons& nets) {
    auto& look = AddTool<ItemDoubleSpriteRenderer>(place, panel, nets, Vec2(0));
    SceneObject& rim = place["Front"];
    look._secondSpriteRenderer = rim.Get<SpriteRenderer>();
    for (std::size_t i = 1; i <= nets.size(); ++i) {
        look._sprites.push_back(Content::GetSprite(fmt::format("{}/NetBack{}", kSheet, i)));
        look._secondSprites.push_back(Content::GetSprite(fmt::format("{}/NetFront{}", kSheet, i)));
        look._secondSpritePositions.push_back(Vec2(rim.transform().LocalPosition()));
    }
}

/// The fetch after a tap on trash: to the trash, a scoop at the net's "Scoop", then up and out, and home again.
NetMovement& AddFetch(SceneObject& place, PurchasableItemPanel& panel) {
    auto& net = place.Add<NetMovement>();
    net._purchasableItemPanel = panel;
    net._centerPointTransform = place["Scoop"].transform();
    net._throwOutDuration = kThrowOutSeconds;
    net._throwOutMovementEase = Ease::Linear;
    net._throwOutRotationEase = Ease::InOutSine;
    net._rightPositionOffset = kApproachOffset;
    net._upPositionOffset = kLiftOffset;
    net._eulerAnglesDelta = kLiftTurnDegrees;
    net._returnDuration = kNetReturnSeconds;
    net._returnEase = Ease::OutBack;
    return net;
}

/// While the net carries trash, its rim draws over it, so the trash lies in the bag.
void AddRimOrder(SceneObject& place, PurchasableItemPanel& panel) {
    auto& layering = place.Add<NetLayering>();
    layering._purchasableItemPanel = panel;
    layering._targetSpriteRenderer = place["Front"].Get<SpriteRenderer>();
    layering._defaultOrderInLayer = kNetRimOrder;
    layering._requiredOrderInLayer = kNetRimOverTrashOrder;
}

/// The trash beats for a tap once the net is placed, and again each time the net is home; a tap sends the net.
void WireTrash(Scene& scene, PurchasableItemPanel& panel, SceneObject& place, NetMovement& net) {
    auto& pulser = scene.Create("TrashPulser").Add<ScaleTrashAnimator>();
    pulser._scaleAnimationActivator = place.Get<ItemScaleAnimation>();
    pulser._netMovement = net;
    for (const Ref<SceneObject>& piece : scene["Trash"].Children()) {
        AddPulse(*piece, panel, /*isHint=*/true);
        auto& trash = piece->Add<ClickableTrash>();
        trash._purchasableItemPanel = panel;
        trash._scaleAnimator = pulser;
        trash._netMovement = net;
        pulser._clickableItems.emplace_back(trash);
        net._clickableItems.emplace_back(trash);
    }
}

NetMovement& WireNet(Scene& scene, PurchasableItemPanel& panel, const Icons& nets) {
    SceneObject& place = scene["Net"];
    ClipNet(scene["NetClip"], place);
    AddNetLooks(place, panel, nets);
    NetMovement& net = AddFetch(place, panel);
    AddRimOrder(place, panel);
    WireTrash(scene, panel, place, net);
    return net;
}

/// The duckweed beats for a tap once the snail is placed; a tap sends the snail, and the weed fades while it nibbles.
void WireDuckweed(Scene& scene, PurchasableItemPanel& panel, SceneObject& place, SnailMovement& snail,
                  std::vector<Ref<DuckweedSpriteRendererFadeAnimation>>& fades) {
    auto& pulser = scene.Create("DuckweedPulser").Add<ScaleDuckweedAnimator>();
    pulser._scaleAnimationActivator = place.Get<ItemScaleAnimation>();
    for (const Ref<SceneObject>& weed : scene["Duckweed"].Children()) {
        AddPulse(*weed, panel, /*isHint=*/true);
        auto& duckweed = weed->Add<ClickableDuckweed>();
        duckweed._purchasableItemPanel = panel;
        duckweed._scaleAnimator = pulser;
        auto& fade = weed->Add<DuckweedSpriteRendererFadeAnimation>();
        fade._snailMovement = snail;
        fade._purchasableItemPanel = panel;
        fade._duration = kDuckweedFadeSeconds;
        fade._targetFadeValue = 0;
        snail._clickableItems.emplace_back(duckweed);
        pulser._duckweedFadeAnimations.emplace_back(fade);
        fades.emplace_back(fade);
    }
}

SnailMovement& WireSnail(Scene& scene, PurchasableItemPanel& panel, const Icons& snails,
                         std::vector<Ref<DuckweedSpriteRendererFadeAnimation>>& fades) {
    SceneObject& place = scene["Snail"];
    place.Add<Animator>(AnimatorController()
                            .Rest("Default")
                            .Loop("Idle")
                            .Loop("Walk")
                            .Once("Eat", "Idle")
                            .TriggerEach()
                            .SpeedFrom(ObjectAnimator::kSpeedMultiplier));
    auto& look = AddTool<ItemSkeloRenderer>(place, panel, snails, kSnailGlideOffset);
    for (const Ref<PurchasableItem>& snail : snails) look._skinNames.push_back(EnumName(snail->PurchasableItemType()));

    auto& snail = place.Add<SnailMovement>();
    snail._purchasableItemPanel = panel;
    snail._pivotOffset = place["Mouth"].transform().Position() - place.transform().Position();
    snail._speedPerUnit = kSnailSpeed;
    snail._ease = Ease::InOutSine;
    place.Add<SnailAnimator>()._purchasableItemPanel = panel;
    WireDuckweed(scene, panel, place, snail, fades);
    return snail;
}

void WireCleaning(Scene& scene) {
    SkipButton& skip = AddAquariumKit(scene, EnumName(kNextScene)).skip;
    AnimateTank(scene["Tank"]);

    auto& panel = scene["Shelf/Categories"].Add<AquariumCleaningPurchasableItemPanel>();
    const Shelf shelf = AddShelf(scene, panel,
                                 {{ItemType::SpongePanel, "SpongeInventory", ItemType::Sponge1},
                                  {ItemType::NetPanel, "NetInventory", ItemType::Net1},
                                  {ItemType::SnailPanel, "SnailInventory", ItemType::Snail1}});
    panel._spongeInventoryPanelRectTransform = shelf.inventories[kSponges];
    panel._netInventoryPanelRectTransform = shelf.inventories[kNets];
    panel._snailInventoryPanelRectTransform = shelf.inventories[kSnails];

    auto& controller = scene.Create("Controller").Add<AquariumCleaningAudioController>();
    controller._aquariumCleaningPurchasableItemPanel = panel;
    controller._spongePurchasableItems = shelf.items[kSponges];
    controller._netPurchasableItems = shelf.items[kNets];
    controller._controllerMask = WireSponge(scene, shelf.items[kSponges]).Get<DrawAndErase::ControllerMask>();
    controller._netMovement = WireNet(scene, panel, shelf.items[kNets]);
    controller._snailMovement =
        WireSnail(scene, panel, shelf.items[kSnails], controller._duckweedSpriteRendererFadeAnimations);
    auto& next = scene.Create("Next").Add<GoToSceneButton>();
    next.safeTarget = EnumName(kNextScene);
    controller._skipButton = skip;
    controller._goToSceneButton = next;
    controller._bubblesVolume = kBubblesVolume;
    controller._disgustVolume = kDisgustVolume;
    controller._sandVolume = kSandVolume;
    controller._throwOutVolume = kThrowOutVolume;
    controller._snailMovementVolume = kSnailMovementVolume;
}

}  // namespace

SceneDefinition AquariumCleaningScene() {
    return {.name = EnumName(Scenes::AquariumCleaning),
            .art = {"scenes/aquarium_cleaning"},
            .wire = WireCleaning,
            .preload = {kSheet, kSnailRig, "sheets/buttons", "sheets/effects", "sheets/hud"}};
}

}  // namespace nursery::aquarium
