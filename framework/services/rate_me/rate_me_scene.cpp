/*
 * Assembles the rating dialogue from its sheet and attaches behaviour to the parts, which are
 * found by their paths in it. `RateMeCanvasTemplate` does the whole work for both forms; the scene
 * only adds a camera, since the template alone is laid over a scene that is already there. Names
 * in the sheet and paths here must therefore agree.
 */
#include "framework/services/rate_me/rate_me_scene.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/content/content.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "framework/services/audio/button_click_sound.h"
#include "framework/services/rate_me/rate_me_components.h"
#include "framework/services/scenes/scenes.h"

namespace nursery {

namespace {

/// Above a scene's own interface, and beneath the framework's panels.
constexpr int kCanvasOrder = 30000;
/// A rig below a canvas is a renderer of its own, sorted by its own order: Tiba sits on its cushion, in front of the
/// veil.
constexpr int kTibaOrder = kCanvasOrder + 1;
constexpr Color kVeil = Color::Hex(0xb79cf0);
constexpr Color kAsleepTint{1, 1, 1, 0.35f};
// Compared with a star's sibling index: a star at index 2 is negative, one at index 3 positive.
constexpr int kFirstPositiveStar = 3;

Button& AddClickingButton(SceneObject& object) {
    auto& button = object.Add<Button>();
    object.Add<ButtonClickSound>();
    return button;
}

// Every child of the row becomes a star, and its place among its siblings decides its rating.
// Reordering the row in the sheet, or adding another child to it, changes what the stars mean.
void WireStars(SceneObject& row) {
    for (const Ref<SceneObject>& star : row.Children()) {
        AddClickingButton(*star);
        star->Add<StarScript>().positive = star->SiblingIndex() >= kFirstPositiveStar;
    }
}

void WireRateButton(SceneObject& rate) {
    AddClickingButton(rate).disabledTint = kAsleepTint;
    // The right side of an assignment is evaluated first, so the `Animator` is on the object
    // before the script that refers to it is added.
    rate.Add<RateButtonScript>().animator = rate.Add<Animator>(AnimatorController("clips/rate_button").Loop("Beckon"));
}

void WireRateMeScene(Scene& scene) {
    scene.Create("Main Camera").Add<Camera>();
    RateMeCanvasTemplate(scene.Create("RateMeCanvas"));
}

}  // namespace

void RateMeCanvasTemplate(SceneObject& root) {
    root.Add<Canvas>().sortingOrder = kCanvasOrder;
    SceneObject& panel = root.AddChild("Panel");
    // Must come before the lookups below, which search for the children that the sheet creates.
    Content::Build(panel, "sheets/rate_me/Panel");
    panel.Add<Image>(kVeil).rect().Stretch();
    panel.Add<PanelScript>();
    panel["Tiba"].Get<Skeleton>().sortingOrder = kTibaOrder;
    panel["Box/Invitation"].Add<TextScript>();
    WireStars(panel["Box/Stars"]);
    WireRateButton(panel["Box/Rate"]);
    AddClickingButton(panel["Box/Close"]).object().Add<CloseButton>();
}

SceneDefinition RateMeScene() {
    return {.name = EnumName(Scenes::RateMeScene),
            .art = {"scenes/rate_me"},
            .wire = WireRateMeScene,
            .preload = {"sheets/rate_me", "sheets/ui", "sheets/buttons", "rigs/baby"},
            // The baby that its sheet places.
            .rigPages = [] {
                // The name is that of the panel's child, whose skeleton `RateMeCanvasTemplate`
                // sorts.
                return RigPages{{"rigs/baby", {"Tiba"}}};
            }};
}

}  // namespace nursery
