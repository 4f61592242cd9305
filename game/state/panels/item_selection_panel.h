#pragma once

#include <concepts>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "game/state/panels/item_selection_button.h"
#include "game/state/products/product.h"

namespace nursery {

/// The panel from which the child picks a product. `AddItemPanel` makes a finished one; the minigame that owns it
/// calls `Initialize` once and then adds its products.
class ItemSelectionPanel final : public UiComponent {
public:
    /// The tween that is waiting to show the hand at the close button.
    static constexpr int kCloseHintId = 24;

    // Set by the scene.
    /// `None` for a panel of minigames.
    GameProductType productType = GameProductType::None;
    bool _usedClosingByButton = false;
    bool _setNativeSizeOfButtons = true;
    /// While true, the chosen button is dimmed and cannot be chosen twice in a row.
    bool _allowRepeatedTouch = true;
    Template _itemButtonPrefab;
    Ref<SceneObject> _itemsContainer;
    Vec2 _shownPosition{0};
    Vec2 _hiddenPosition{0};
    // These may be absent.
    Ref<SceneObject> objItemsContainer;  ///< The column to order and to nudge.
    Ref<Button> _closeButton;
    Ref<SceneObject> _tutorialHand;
    Ref<SceneObject> objCloseButtonInside;
    Ref<SceneObject> pointPosBtnBackInsideUp;
    Ref<SceneObject> pointPosBtnBackInsideDown;

    /// With the index that the product was added at.
    Event<int> OnProductSelected;
    Event<> OnPanelShown;
    Event<> OnPanelHidden;

    void Initialize(bool isNeedInit);
    /// A second from now, moves the items that the save has unlocked to the end of the column.
    void Init();
    /// Answers the product's index. Its button is named after the panel and that index: "Bibs0".
    int AddProductToPanel(const IProduct& productToAdd);

    /// Takes products or pointers to them, and then calls `Init`.
    template <class Products>
    void AddProductByList(const Products& products) {
        for (const auto& product : products) {
            if constexpr (std::convertible_to<decltype(product), const IProduct&>) {
                AddProductToPanel(product);
            } else {
                AddProductToPanel(*product);
            }
        }
        Init();
    }

    /// `action` runs when the move is over, and then the panel's event unless `useOnlyLocalAction`. Showing an open
    /// panel, or hiding a closed one, runs neither. After a slide in, the items wait for the column's nudge.
    void Show(bool useTween = true, Action action = nullptr, bool useOnlyLocalAction = false);
    void Hide(bool useTween = true, Action action = nullptr, bool useOnlyLocalAction = false);
    /// True from the start of `Show` to the start of `Hide`.
    bool IsOpen() const { return _isOpen; }

    /// Lets the close button down and draws the child to it with a pulse, a voice and then a hand.
    void ShowButtonCloseHelper();
    void ShowBtnClose_Rope(bool isShow);
    void SetCloseButtonInteracteble(bool interactebleState);
    void EnablePanelButtons(bool enableState, bool visualizeState);

    /// In the order in which they were added.
    const std::vector<Ref<ItemSelectionButton>>& ProductsItemsButtons() const { return _productsItemsButtons; }

    static int GetProductPrice(GameProductType type, int index);
    static bool CheckProductUnlocked(GameProductType type, int index);

private:
    void OrderItems();
    /// Appends the column's items that it does not hold yet, in the column's order.
    void ListNewItems();
    void ProductSelected(int index);
    void SlideTo(Vec2 position, Action arrived);
    void Nudge();
    void StopClosePulse();
    void ScheduleCloseHand();

    std::vector<Ref<ItemSelectionButton>> _productsItemsButtons;
    /// The item column's children, in the order the scene gave them, which the unlocked goods are sorted against.
    std::vector<Ref<SceneObject>> _productsItemsTransform;
    /// Where the column rests, and how high the nudge lifts it.
    Vec2 _itemContainerPos{0};
    float _scrollBias = 0;
    Vec2 _closeButtonDefaultScale{1};
    Tween _closeHelperTween;
    Tween _nudge;
    bool _isOpen = false;
};

}  // namespace nursery
