/*
 * Puts together the toy game and the pistol and hands each the scene objects, icons and hints it
 * works with. The toy game gets two panels: the shared one, where it is a single entry, and a new
 * one for the toys themselves. The pistol gets a pool of bubbles, which are all built by the same
 * filler function.
 */
#include "game/rooms/bathroom/scene/play_wiring.h"

#include "engine/content/content.h"
#include "engine/render/view_watcher.h"
#include "game/state/effects/effects.h"
#include "game/state/hints/hands.h"
#include "game/state/panels/panel_wiring.h"

namespace nursery::bathroom {
namespace {

constexpr int kBubblesAhead = 15;
constexpr int kBubbleOrder = 50;
/// Stops a shot between the stool and the washbasin, where the child can pop it.
constexpr float kBubbleDamping = 1.3f;

void FillBubble(SceneObject& object) {
    // Off before its parts go in, so that a bubble in stock neither shows nor moves until it is
    // activated.
    object.SetActive(false);
    Content::Build(object, "sheets/bath/Bubble");
    object.Add<Rigidbody2D>().linearDamping = kBubbleDamping;
    object.Add<ViewWatcher>();

    auto& bubble = object.Add<BubbleBath>();
    bubble._spriteRenderer = object["Film"].Get<SpriteRenderer>();
    bubble._spriteRenderer->sortingOrder = kBubbleOrder;
    bubble._smashParticle = effects::Add(object, "Smash", effects::BubblePop());
    // Otherwise the burst would go off as soon as the bubble is activated, not when it is popped.
    bubble._smashParticle->settings.playOnActivation = false;
    bubble._smashParticle->object().SetActive(true);
}

}  // namespace

AnimatedBathroomMinigames& WireToys(const RoomKit& kit, ItemSelectionPanel& gamesPanel) {
    auto& toys = kit.scene.Create("ToyPlay").Add<AnimatedBathroomMinigames>();
    toys._minigameIcon = Content::GetSprite("sheets/bath/Toys");
    toys._bathroomGamesSelectionPanel = gamesPanel;
    toys._animatedGamesSelectionPanel =
        AddItemPanel(kit.hud, "Toys", {.productType = GameProductType::BathToy, .hasCloseButton = true});
    toys._wishCloud = kit.wishCloud;
    return toys;
}

Pistol& WirePistol(Scene& scene) {
    SceneObject& object = scene["Pistol"];
    auto& pistol = object.Add<Pistol>();
    pistol._minigameIcon = Content::GetSprite("sheets/bath/Pistol");
    pistol._bubblesPool._name = "Bubble";
    // A function, not an object: the pool fills its new bubbles with it.
    pistol._bubblesPool._template = FillBubble;
    pistol._bubblesPool._startPoolCapacity = kBubblesAhead;
    pistol.StartPoint = object["Muzzle"].transform();
    pistol.toy = object["Toy"].transform();
    pistol.Tutorial = AddTapHand(object["HandPoint"]);
    return pistol;
}

}  // namespace nursery::bathroom
