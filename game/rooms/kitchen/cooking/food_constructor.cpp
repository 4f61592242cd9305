/*
 * Builds and shows the tray from which tastes are picked. AddFoodToConstructor() makes a panel for
 * a cooking minigame, fills it with its products and ties the two together. When that minigame
 * later raises its event, OpenMinigameProducts() leaves just its panel on and points the scroll
 * view at it. The tutorial hands share one helper, which goes through the hint system or shows
 * them directly.
 */
#include "game/rooms/kitchen/cooking/food_constructor.h"

#include "framework/services/audio/audio_controller.h"
#include "game/rooms/kitchen/kitchen_tutorials.h"
#include "game/state/hints/hints.h"
#include "game/state/panels/panel_wiring.h"

namespace nursery::kitchen {
namespace {

constexpr float kEntranceSeconds = 0.3f;

void EnableHand(int id, SceneObject& hand, bool isShown) {
    if (!isShown) {
        Hints::Cancel(id, hand);
    } else if (Hints::AreOn()) {
        Hints::Show(id, hand);
    } else {
        hand.SetActive(true);
    }
}

}  // namespace

void FoodConstructor::AddFoodToConstructor(IProductSelectableMinigame& minigameToAdd, GameProductType productType) {
    const auto fill = [productType](SceneObject& column) { FillColumnPanel(column, productType); };
    auto& panel = Instantiate(std::string(EnumName(productType)), fill, _panelsContainer).Get<ItemSelectionPanel>();
    panel.Initialize(true);
    for (const IProduct& product : minigameToAdd.GetProducts()) panel.AddProductToPanel(product);

    minigameToAdd.SetMinigameProductsPanel(panel);
    minigameToAdd.OnSelectMinigameInConstructor += Bind(this, &FoodConstructor::OpenMinigameProducts);
    _foodTypesPanels.emplace_back(panel);
}

void FoodConstructor::OpenMinigameProducts(ItemSelectionPanel& minigameProdctsPanel) {
    // Panels are matched by address, so the argument must be one that was made here; for another,
    // all of these would be turned off.
    for (const auto& panel : _foodTypesPanels) panel->object().SetActive(panel.get() == &minigameProdctsPanel);
    _foodProductsScroll->content = minigameProdctsPanel.rect();
}

void FoodConstructor::Show() {
    // The last entrance must end before the position is read, or a tray caught halfway would take
    // that as its resting place.
    _entrance.Kill(true);
    object().SetActive(true);
    const Vec2 place = rect().AnchoredPosition();
    // Starts one tray's width to the right: a tray 300 wide at x = 0 slides from 300 back to 0.
    rect().SetAnchoredPosition(place + Vec2(rect().Size().x, 0));
    _entrance = Tween::MoveAnchored(rect(), place, kEntranceSeconds);
}

void FoodConstructor::Hide() {
    object().SetActive(false);
    AudioController::PlaySound("ClickPanelLeftItem");
}

void FoodConstructor::EnablePrepearingTapTutorial(bool enableState) const {
    EnableHand(kShakeHint, *_foodPrepearingTapTutor, enableState);
}

void FoodConstructor::EnablePrepearingTapTutorialRightPanel(bool enableState) const {
    EnableHand(kProductHint, *_foodPrepearingTapTutorRightPanel, enableState);
}

}  // namespace nursery::kitchen
