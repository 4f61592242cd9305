#pragma once

#include <functional>

#include "engine/ui/controls/scroll_view.h"
#include "game/rooms/kitchen/cooking/food_constructor_skin.h"
#include "game/state/panels/item_selection_panel.h"

namespace nursery::kitchen {

/// A minigame whose products are offered by the `FoodConstructor`.
class IProductSelectableMinigame {
public:
    virtual ~IProductSelectableMinigame() = default;

    /// Raised with its own panel, to have that one shown.
    Event<ItemSelectionPanel&> OnSelectMinigameInConstructor;

    virtual std::vector<std::reference_wrapper<const FoodConstructorSkin>> GetProducts() const = 0;
    virtual void SetMinigameProductsPanel(ItemSelectionPanel& panelToSet) = 0;
};

/// The tray of ingredients. It keeps one panel for each cooking minigame and shows one at a time.
class FoodConstructor final : public UiComponent {
public:
    static inline Ref<FoodConstructor> Instance;

    // Set by the scene.
    Ref<SceneObject> _panelsContainer;
    Ref<ScrollView> _foodProductsScroll;
    /// The hands over what is to be shaken, and over the products.
    Ref<SceneObject> _foodPrepearingTapTutor;
    Ref<SceneObject> _foodPrepearingTapTutorRightPanel;

    /// The panel is named after the type, and so are its buttons: "Mix0".
    void AddFoodToConstructor(IProductSelectableMinigame& minigameToAdd, GameProductType productType);
    void OpenMinigameProducts(ItemSelectionPanel& minigameProdctsPanel);

    void Show();
    void Hide();

    /// A hand shows after the usual delay, or at once when hints are off. Hiding it also forgets one that waits.
    void EnablePrepearingTapTutorial(bool enableState) const;
    void EnablePrepearingTapTutorialRightPanel(bool enableState) const;

private:
    void Wake() override { Instance = this; }

    std::vector<Ref<ItemSelectionPanel>> _foodTypesPanels;
    Tween _entrance;
};

}  // namespace nursery::kitchen
