/*
 * Builds in code what the aquarium scenes share, by adding components to objects that the scene's
 * art already holds and filling in their public fields. AddAquariumKit lays out the controls on
 * "Hud" and ends with the skip button and its hidden timer. AddIcons turns drawn objects into
 * items, and its result goes on to AddInventoryWindow, which masks them. AnimateTank stands apart
 * and only starts looping tweens and particles.
 */
#include "game/aquarium/scene/aquarium_kit.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_mask.h"
#include "engine/ui/canvas.h"
#include "framework/services/audio/button_click_sound.h"
#include "framework/services/scenes/go_to_scene_button.h"
#include "game/aquarium/kit/hit_shop_chacker.h"
#include "game/aquarium/kit/inventory_panel.h"
#include "game/state/effects/effects.h"
#include "game/state/panels/hud_piece.h"
#include "game/state/panels/panel_wiring.h"
#include "game/state/room/pause_wiring.h"

namespace nursery::aquarium {
namespace {

// The skip button stands at the top right, where rooms show their coins; the aquarium pays none.
constexpr Vec2 kSkipPlace{-110, -100};
constexpr float kSkipFadeSeconds = 0.6f;
constexpr Vec2 kSkipTimerSize{10};

// The tank's life: slow enough to soothe, never a flash.
constexpr float kSwayDegrees = 5;
constexpr float kSwaySeconds = 2.6f;
constexpr float kShimmerAlpha = 0.35f;
constexpr float kShimmerSeconds = 3.2f;
constexpr int kBubbleOrder = 4;

SkipButton& AddSkip(SceneObject& hud, const std::string& nextScene) {
    SceneObject& skip = AddHudPiece(hud, "Skip", "sheets/buttons/Skip", hud::kTopRight, kSkipPlace);
    // Cleared before the fade is added, because the fade's Init keeps the colour it finds as the
    // one that Stop returns to.
    skip.Get<Image>().SetAlpha(0);
    auto& fade = skip.Add<ButtonImageFadeAnimation>();
    fade._duration = kSkipFadeSeconds;
    fade._targetFadeValue = 1;
    skip.Add<Button>();
    skip.Add<ButtonClickSound>();
    skip.Add<GoToSceneButton>().safeTarget = nextScene;

    // The 30 seconds are kept by a bar that nobody needs to see.
    SceneObject& timer = AddRect(hud, "SkipTimer", kSkipTimerSize).object();
    auto& bar = timer.Add<Image>(kClear);
    // An invisible image could still catch touches, so it is taken out of the raycast.
    bar.raycastTarget = false;
    bar.fillAmount = 0;
    // `_duration` keeps its default here. A caller can reach the bar through the returned button's
    // `_progressBarFilling`.
    auto& filling = timer.Add<ProgressBarFilling>();

    auto& button = skip.Add<SkipButton>();
    button._progressBarFilling = filling;
    return button;
}

void Sway(Transform& plant) {
    // The drawn rotation becomes the middle of the swing: a plant drawn at 10 degrees goes between
    // 5 and 15.
    const float lean = plant.LocalRotation();
    plant.SetLocalRotation(lean - kSwayDegrees);
    // Random lengths and delays keep the plants out of step. One way takes from 2.08 to 3.25
    // seconds, after a wait of up to 2.6.
    Tween::RotateLocal(plant, lean + kSwayDegrees, kSwaySeconds * Random::Range(0.8f, 1.25f))
        .SetEase(Ease::InOutSine)
        .Yoyo()
        .Delay(Random::Range(0.0f, kSwaySeconds));
}

}  // namespace

AquariumKit AddAquariumKit(Scene& scene, const std::string& nextScene) {
    // The checker must wake before any icon can be pressed.
    scene.Create("HitShopChacker").Add<HitShopChacker>();
    scene.Create("Camera").Add<Camera>();

    SceneObject& hud = scene["Hud"];
    hud.Add<GraphicRaycasterFinder>();
    Button& home = AddHomeButton(hud);
    home.OnClick += &GoHome;
    // A home button that already has a click sound keeps it, rather than getting a second one.
    home.object().GetOrAdd<ButtonClickSound>();
    // The pause dialog lies over the icons too: a press on it must not lift one.
    AddPause(hud).object().Add<GraphicRaycasterFinder>();
    // The result holds references into the scene, so it must not be used after the scene is gone.
    return {.scene = scene, .hud = hud, .skip = AddSkip(hud, nextScene)};
}

PurchasableItem& AddIcon(SceneObject& drawn, ItemType type) {
    drawn.Get<SpriteRenderer>().sortingOrder = PurchasableItem::kRestingOrder;
    auto& icon = drawn.Add<PurchasableItem>();
    icon._type = type;
    return icon;
}

Icons AddIcons(SceneObject& inventory, ItemType first, int count) {
    Icons icons;
    for (int i = 0; i < count; ++i) {
        // The types of one inventory must follow each other in ItemType: a first value of 10 with
        // a count of 5 covers 10 to 14. Each needs a descendant with its enum name, since the
        // found pointer is dereferenced at once.
        const auto type = static_cast<ItemType>(static_cast<int>(first) + i);
        icons.push_back(AddIcon(*inventory.FindDescendant(EnumName(type)), type));
    }
    return icons;
}

void AddInventoryWindow(SceneObject& inventory, const Icons& icons) {
    SceneObject& window = *inventory.FindDescendant("Window");
    auto& shape = window.Get<SpriteRenderer>();
    auto& mask = window.Add<SpriteMask>();
    // The mask borrows the window's own sprite, so the visible area follows the drawn shape.
    mask.sprite = shape.sprite;
    mask.scope = inventory;
    // Only the renderer is switched off; the object stays active because it carries the mask.
    shape.SetEnabled(false);
    for (const Ref<PurchasableItem>& icon : icons) {
        icon->Get<SpriteRenderer>().maskInteraction = MaskInteraction::VisibleInsideMask;
    }
    inventory.Add<ScrollRectMovement>()._purchasableItems = icons;
}

void AnimateTank(SceneObject& tank) {
    if (SceneObject* bubbles = tank.FindChild("Bubbles")) {
        for (const Ref<SceneObject>& stone : bubbles->Children()) {
            ParticleSettings rising = effects::Bubbles();
            // The shared bubble preset is copied, so these changes touch the tank's streams alone.
            rising.rate = 3;
            rising.area = {0.3f, 0.1f};
            rising.speed = {0.8f, 1.3f};
            rising.lifetime = {3.4f, 4.2f};
            rising.size = {0.12f, 0.34f};
            effects::Add(*stone, "Stream", rising, kBubbleOrder).object().SetActive(true);
        }
    }
    if (SceneObject* plants = tank.FindChild("Sway")) {
        for (const Ref<SceneObject>& plant : plants->Children()) Sway(plant->transform());
    }
    if (SceneObject* light = tank.FindChild("Light")) {
        for (const Ref<SceneObject>& ray : light->Children()) {
            // Each ray swings between the alpha it was drawn with and 0.35, taking from 2.56 to
            // 3.84 seconds one way. A ray drawn at 0.35 would not seem to change.
            Tween::Fade(ray->Get<SpriteRenderer>(), kShimmerAlpha, kShimmerSeconds * Random::Range(0.8f, 1.2f))
                .SetEase(Ease::InOutSine)
                .Yoyo();
        }
    }
}

}  // namespace nursery::aquarium
