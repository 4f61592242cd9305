#include "game/aquarium/feeding/feeding_scene.h"

#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/physics/rigidbody.h"
#include "framework/core/utils/enum_names.h"
#include "framework/services/scenes/scenes.h"
#include "game/aquarium/feeding/continuous_item.h"
#include "game/aquarium/feeding/feeding_controller.h"
#include "game/aquarium/feeding/feeding_panel.h"
#include "game/aquarium/feeding/fish.h"
#include "game/aquarium/feeding/fish_feed.h"
#include "game/aquarium/feeding/fish_save.h"
#include "game/aquarium/feeding/jar.h"
#include "game/aquarium/kit/draggable_and_droppable.h"
#include "game/aquarium/kit/item.h"
#include "game/aquarium/scene/aquarium_kit.h"
#include "game/aquarium/scene/shelf.h"

namespace nursery::aquarium {
namespace {

constexpr const char* kSheet = "sheets/aquarium_feeding";
constexpr const char* kJarRig = "rigs/aquarium_jar";
constexpr const char* kFishRigs[]{"rigs/aquarium_fish1", "rigs/aquarium_fish2", "rigs/aquarium_fish3"};
constexpr Scenes kNextScene = Scenes::NewSelectionMenu;

/// One swim crosses the tank in this long, whatever its way.
constexpr float kSwimSeconds = 6;
/// The rectangle that the swim's points are spread over, about its object.
constexpr Vec2 kSwimAreaLeftDown{-4.9f, -1.2f};
constexpr Vec2 kSwimAreaRightUp{3, 1.7f};

constexpr float kJarPulseSeconds = 0.35f;
constexpr float kJarPulseGrowth = 0.08f;
constexpr Vec2 kJarGlideOffset{0, 0.2f};

// The food sinks slowly and is gone before the next pour of its group.
constexpr float kCrumbGravity = 0.12f;
constexpr float kCrumbDrag = 1.4f;
constexpr float kCrumbHideSeconds = 3.2f;
constexpr int kCrumbsPerGroup = 8;
constexpr Vec2 kCrumbAreaLeftDown{-0.7f, -0.35f};
constexpr Vec2 kCrumbAreaRightUp{0.7f, 0.25f};
constexpr float kFullTurnDegrees = 360;
constexpr float kCrumbLeastScale = 0.8f;
constexpr float kCrumbMostScale = 1.3f;
constexpr Color kCrumbColors[]{{1, 0.62f, 0.72f, 1}, {1, 0.84f, 0.4f, 1},      {0.56f, 0.85f, 0.44f, 1},
                               {0.55f, 0.78f, 1, 1}, {0.79f, 0.65f, 0.94f, 1}, {1, 0.7f, 0.48f, 1}};

constexpr float kBubblesVolume = 0.35f;
constexpr float kJarVolume = 0.9f;
constexpr float kFishEatingDelay = 0.45f;

enum ShelfColumn { kFishes, kJars };

AnimatorController FishClips() {
    return AnimatorController()
        .Loop(FishAnimator::MoveTrigger)
        .Loop(FishAnimator::IdleTrigger)
        .Loop(FishAnimator::EatTrigger)
        .TriggerEach()
        .SpeedFrom(ObjectAnimator::kSpeedMultiplier);
}

/// Which of the five fish swims: the fish icons choose it, and the fish starts as the first.
void AddFishChoice(SceneObject& fish, const Icons& fishes) {
    auto& choice = fish.Add<ContinuousItem>();
    choice._purchasableItems = fishes;
    choice._currentPurchasableItem = fishes.front();
}

/// Five fish on three rigs: the first rig draws one of them, the other two rigs two each, as skins.
void AddFishLooks(SceneObject& fish) {
    auto& look = fish.Add<FishContinuousItemRenderer>();
    look._defaultSkeletonDataAsset = kFishRigs[0];
    look._defaultInitialSkinName = EnumName(ItemType::Fish1);
    look._secondSkeletonDataAsset = kFishRigs[1];
    look._firstDefaultInitialSkinName = EnumName(ItemType::Fish2);
    look._secondDefaultInitialSkinName = EnumName(ItemType::Fish3);
    look._thirdSkeletonDataAsset = kFishRigs[2];
    look._firstThirdInitialSkinName = EnumName(ItemType::Fish4);
    look._secondThirdInitialSkinName = EnumName(ItemType::Fish5);
}

/// The fish swims, idles and eats alike on every rig, so each of the three rigs gets the same clips.
void AddFishClips(SceneObject& fish, PurchasableItemPanel& panel, JarAnimator& jar) {
    auto& clips = fish.Add<FishAnimator>();
    clips._purchasableItemPanel = panel;
    clips._jarAnimator = jar;
    clips._defaultAnimatorController = FishClips();
    clips._secondAnimatorController = FishClips();
    clips._thirdAnimatorController = FishClips();
}

/// The drawn points of the fish's way, scattered anew over the tank before each swim.
Randomizing2DPosition& SpreadSwimPoints(SceneObject& path) {
    auto& spread = path.Add<Randomizing2DPosition>();
    spread._leftDownPosition = kSwimAreaLeftDown;
    spread._rightUpPosition = kSwimAreaRightUp;
    for (const Ref<SceneObject>& point : path.Children())
        spread._randomizableTransforms.emplace_back(point->transform());
    return spread;
}

/// Every swim passes the scattered points in a new order and ends at `end`, under the jar, where the food falls.
FishMovement& AddSwim(SceneObject& fish, Randomizing2DPosition& spread, Transform& end) {
    auto& swim = fish.Add<FishMovement>();
    swim._randomizing2DPosition = spread;
    swim._randomizingPathPointTransforms = spread._randomizableTransforms;
    swim._lastPathPointTransform = end;
    swim._pathDuration = kSwimSeconds;
    return swim;
}

/// The fish chosen on an earlier visit comes back, and its icon shows the marker.
void AddFishSave(Scene& scene, SceneObject& fish, const Icons& fishes) {
    // The marker must learn the stored fish before it starts, so it comes after the save.
    auto& save = fish.Add<AquariumFishSave>();
    auto& marker = scene.Create("FishMarker").Add<SelectablePurchasableItemControl>();
    marker._purchasableItems = fishes;
    marker._currentPurchasableItem = fishes.front();
    save._iconMarker = marker;
}

FishMovement& WireFish(Scene& scene, PurchasableItemPanel& panel, const Icons& fishes, JarAnimator& jar) {
    SceneObject& fish = scene["Fish"];
    fish.Add<Animator>(FishClips());
    AddFishChoice(fish, fishes);
    AddFishLooks(fish);
    AddFishClips(fish, panel, jar);
    Randomizing2DPosition& spread = SpreadSwimPoints(scene["FishPath"]);
    FishMovement& swim = AddSwim(fish, spread, scene["UnderJar"].transform());
    AddFishSave(scene, fish, fishes);
    return swim;
}

JarClickableItem& WireJar(Scene& scene, PurchasableItemPanel& panel, const Icons& jars) {
    SceneObject& place = scene["Jar"];
    place.Add<Animator>(AnimatorController()
                            .Rest(JarAnimator::DefaultTrigger)
                            .Once(JarAnimator::OpenTrigger)
                            .TriggerEach()
                            .SpeedFrom(ObjectAnimator::kSpeedMultiplier));
    auto& look = place.Add<ItemSkeloRenderer>();
    for (const Ref<PurchasableItem>& jar : jars) look._skinNames.push_back(EnumName(jar->PurchasableItemType()));
    auto& control = AddToolPlace(place, panel, jars, kJarGlideOffset);

    auto& jar = place.Add<JarClickableItem>();
    jar._purchasableItemPanel = panel;
    jar._draggableAndDroppable = control;
    place.Add<JarAnimator>()._purchasableItemPanel = panel;
    auto& pulse = place.Add<JarScaleAnimation>();
    pulse._purchasableItemPanel = panel;
    pulse._duration = kJarPulseSeconds;
    pulse._loopType = LoopType::Yoyo;
    pulse._ease = Ease::InOutSine;
    pulse._maxScaleIncrease = kJarPulseGrowth;
    return jar;
}

/// Each crumb sinks slowly; the first of them fall in one pour, the rest in the next.
std::vector<Ref<Transform>> AddCrumbs(SceneObject& food, FishFeedController& feed) {
    std::vector<Ref<Transform>> crumbs;
    int index = 0;
    for (const Ref<SceneObject>& crumb : food.Children()) {
        auto& body = crumb->Add<Rigidbody2D>();
        body.gravityScale = kCrumbGravity;
        body.linearDamping = kCrumbDrag;
        auto& bit = crumb->Add<FishFeed>();
        bit._fishFeedController = feed;
        bit._feedGroup =
            index++ < kCrumbsPerGroup ? FishFeedController::FeedGroup::First : FishFeedController::FeedGroup::Second;
        crumbs.emplace_back(crumb->transform());
    }
    return crumbs;
}

/// Before each pair of pours the crumbs are strewn, turned and sized anew, so the food never falls the same way.
void ScatterCrumbs(SceneObject& food, const std::vector<Ref<Transform>>& crumbs) {
    auto& spread = food.Add<Randomizing2DPosition>();
    spread._leftDownPosition = kCrumbAreaLeftDown;
    spread._rightUpPosition = kCrumbAreaRightUp;
    spread._randomizableTransforms = crumbs;
    auto& turn = food.Add<Randomizing2DRotation>();
    turn._maxAngle = kFullTurnDegrees;
    turn._randomizableTransforms = crumbs;
    auto& size = food.Add<Randomizing2DScale>();
    size._minScale = kCrumbLeastScale;
    size._maxScale = kCrumbMostScale;
    size._randomizableTransforms = crumbs;
}

void WireFood(Scene& scene, PurchasableItemPanel& panel, Item& jarPlace, JarAnimator& jar) {
    SceneObject& food = scene["Food"];
    auto& feed = food.Add<FishFeedController>();
    feed._purchasableItemPanel = panel;
    feed._item = jarPlace;
    feed._jarAnimator = jar;
    feed._hidingDelayAfterPour = kCrumbHideSeconds;
    feed._feed1Sprite = Content::GetSprite(fmt::format("{}/Feed1", kSheet));
    feed._feed2Sprite = Content::GetSprite(fmt::format("{}/Feed2", kSheet));
    feed._feed3Sprite = Content::GetSprite(fmt::format("{}/Feed3", kSheet));
    feed._feed4Sprite = Content::GetSprite(fmt::format("{}/Feed4", kSheet));
    feed._feed5Sprite = Content::GetSprite(fmt::format("{}/Feed5", kSheet));
    feed._colors.assign(std::begin(kCrumbColors), std::end(kCrumbColors));
    ScatterCrumbs(food, AddCrumbs(food, feed));
}

void WireFeeding(Scene& scene) {
    AddAquariumKit(scene, EnumName(kNextScene));
    AnimateTank(scene["Tank"]);

    auto& panel = scene["Shelf/Categories"].Add<AquariumFeedingPurchasableItemPanel>();
    const Shelf shelf = AddShelf(scene, panel,
                                 {{ItemType::FishPanel, "FishInventory", ItemType::Fish1},
                                  {ItemType::JarPanel, "JarInventory", ItemType::Jar1}});
    panel._fishInventoryPanelRectTransform = shelf.inventories[kFishes];
    panel._jarInventoryPanelRectTransform = shelf.inventories[kJars];

    JarClickableItem& jar = WireJar(scene, panel, shelf.items[kJars]);
    auto& jarClips = jar.Get<JarAnimator>();
    panel._jarAnimator = jarClips;
    jar._fishMovement = WireFish(scene, panel, shelf.items[kFishes], jarClips);
    WireFood(scene, panel, jar.Get<Item>(), jarClips);

    auto& controller = scene.Create("Controller").Add<AquariumFeedingAudioController>();
    controller._aquariumFeedingPurchasableItemPanel = panel;
    controller._jarClickableItem = jar;
    controller._bubblesVolume = kBubblesVolume;
    controller._jarOpeningVolume = kJarVolume;
    controller._jarPouringVolume = kJarVolume;
    controller._jarHidingVolume = kJarVolume;
    controller._fishEatingDelay = kFishEatingDelay;
}

}  // namespace

SceneDefinition AquariumFeedingScene() {
    return {.name = EnumName(Scenes::AquariumFeeding),
            .art = {"scenes/aquarium_feeding"},
            .wire = WireFeeding,
            .preload = {kSheet, kJarRig, kFishRigs[0], kFishRigs[1], kFishRigs[2], "sheets/buttons", "sheets/hud"}};
}

}  // namespace nursery::aquarium
