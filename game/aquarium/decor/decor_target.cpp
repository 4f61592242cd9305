#include "game/aquarium/decor/decor_target.h"

#include "engine/content/content.h"
#include "game/aquarium/decor/blinking_eyes.h"
#include "game/aquarium/kit/draggable_and_droppable.h"
#include "game/aquarium/scene/aquarium_kit.h"
#include "game/state/effects/effects.h"

namespace nursery::aquarium {
namespace {

constexpr const char* kSheet = "sheets/aquarium_decor/";
constexpr int kItemCount = 5;
/// World units a second: a short, visible glide onto the place.
constexpr float kGlideSpeed = 20;

// The placing's pulse: one swell and back, which is what starts the decoration's life.
constexpr float kPulseSeconds = 0.22f;
constexpr float kPulseGrowth = 0.08f;

constexpr int kEffectOrder = 6;
constexpr float kBubblingVolume = 0.45f;
constexpr float kBubblingFadeSeconds = 1.5f;
constexpr float kBlinkVolume = 0.7f;

// Where the eyes look out: the cave's mouth, or the door that all castles share. In the target's own units.
constexpr Vec2 kCaveEyes{-0.08f, -0.70f};
constexpr Vec2 kCastleEyes{0, -0.86f};
constexpr float kFirstBlinkSeconds = 1.2f;
constexpr float kBlinkPeriodSeconds = 5;

/// The dashed outline of a place in the tank, shown while nothing stands there whole (a preview shows through), so
/// that the child sees where each decoration goes. It cannot lie hidden under the decoration, whose shapes differ.
class PlaceOutline final : public Component {
public:
    Ref<ItemSpriteRenderer> _look;

private:
    void Wake() override { _outline = Get<SpriteRenderer>(); }
    void LateUpdate() override { _outline->SetEnabled(_look->GetSpriteRenderer().color.a < 1); }

    Ref<SpriteRenderer> _outline;
};

/// Not tied to the category panel: a change of category right after a placing must not cut the pulse short, for its
/// end is what brings the decoration to life.
ItemScaleAnimation& AddPulse(SceneObject& target) {
    auto& pulse = target.Add<ItemScaleAnimation>();
    pulse._duration = kPulseSeconds;
    pulse._loopCount = 2;
    pulse._loopType = LoopType::Yoyo;
    pulse._ease = Ease::OutSine;
    pulse._maxScaleIncrease = kPulseGrowth;
    return pulse;
}

void AddSparkle(SceneObject& target, const DecorTarget& decor) {
    ParticleSettings sparkle = effects::Twinkle();
    sparkle.playOnActivation = false;
    ParticleSystem& star = effects::Add(target["Star"], "Sparkle", sparkle, kEffectOrder);
    star.object().SetActive(true);
    AddActivity<PickupStarParticleSystem>(star.object(), decor);
    AddActivity<PickupStarAudioController>(star.object(), decor);
}

}  // namespace

ItemSpriteRenderer& AddDecorLook(SceneObject& target, const std::string& name) {
    auto& look = target.Add<ItemSpriteRenderer>();
    for (int i = 1; i <= kItemCount; ++i)
        look._sprites.push_back(Content::GetSprite(kSheet + name + std::to_string(i)));
    return look;
}

void ShowSavedDecor(SceneObject& decor) {
    using enum AquariumSaveItem::AquariumItemType;
    for (const AquariumSaveItem::AquariumItemType type : {Grotto, Jug, Starfish}) {
        SceneObject& target = decor[EnumName(type)];
        AddDecorLook(target, EnumName(type));
        target.Add<AquariumSaveItem>()._type = type;
    }
}

DecorTarget WireDecorTarget(Scene& scene, const DecorPlace& place) {
    SceneObject& inventory = scene["Shelf"][place.name + "Inventory"];
    const Icons icons = AddIcons(inventory, place.firstItem);
    AddInventoryWindow(inventory, icons);

    SceneObject& target = scene["Decor"][place.name];
    scene["Places"][place.name].Add<PlaceOutline>()._look = AddDecorLook(target, place.name);
    auto& item = target.Add<RestorableItem>();
    item._purchasableItems = icons;
    item._mustPlaySoundOnSetInPlace = true;
    ItemScaleAnimation& pulse = AddPulse(target);

    auto& control = scene.Create(place.name + "Control").Add<DraggableAndDroppableWithoutSelection>();
    control._purchasableItems = icons;
    control._item = item;
    control._automaticFollowingSpeed = kGlideSpeed;
    item._draggableAndDroppable = control;

    auto& save = target.Add<AquariumRestorableItemSave>();
    save._type = place.saveAs;
    save._restorableItem = item;
    save._items = icons;

    DecorTarget decor{item, pulse, icons};
    AddSparkle(target, decor);
    return decor;
}

Ref<ParticleSystem> AddBubbleStream(SceneObject& point) {
    ParticleSettings rising = effects::Bubbles();
    rising.playOnActivation = false;
    rising.rate = 5;
    rising.area = {0.3f, 0.1f};
    rising.speed = {0.9f, 1.4f};
    rising.lifetime = {2.4f, 3.2f};
    rising.size = {0.14f, 0.36f};
    ParticleSystem& stream = effects::Add(point, "Stream", rising, kEffectOrder);
    stream.object().SetActive(true);
    return stream;
}

void AddBubblingSound(SceneObject& object, const DecorTarget& target) {
    auto& sound = AddActivity<BubblesAudioController>(object, target);
    sound._defaultVolume = kBubblingVolume;
    sound._fadeVolumeDuration = kBubblingFadeSeconds;
}

void WireEyes(SceneObject& eyes, const DecorTarget& grotto) {
    eyes.Add<Animator>(AnimatorController("clips/aquarium_eyes")
                           .Loop("Hidden")
                           .Once("Blink", "Hidden")
                           .Loop("Reset")
                           .OnTrigger("Blink")
                           .OnTrigger("Reset")
                           .SpeedFrom(ObjectAnimator::kSpeedMultiplier));
    eyes.Add<BlinkingEyesAnimator>();
    eyes.Add<BlinkingEyesAudioController>()._volume = kBlinkVolume;
    auto& blinking = AddActivity<BlinkingEyesConditionalAnimation>(eyes, grotto);
    blinking._blinkingEyesInGrottoPosition = kCaveEyes;
    blinking._blinkingEyesInCastlePosition = kCastleEyes;
    blinking._firstAppearanceDelay = kFirstBlinkSeconds;
    blinking._appearanceFrequency = kBlinkPeriodSeconds;
}

}  // namespace nursery::aquarium
