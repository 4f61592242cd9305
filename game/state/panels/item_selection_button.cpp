/*
 * Ties one product to a button, whose click goes out through `OnProductSelected` as the product's
 * index. `Initialize` has to run before `SetInteractableState`, since it fetches the components
 * used there.
 */
#include "game/state/panels/item_selection_button.h"

namespace nursery {
namespace {

constexpr float kDimmedAlpha = 0.5f;

}  // namespace

void ItemSelectionButton::Initialize(GameProductType gameProductType, Sprite productIcon, int productIndex,
                                     int productPrice, bool setNativeSize) {
    _productType = gameProductType;
    _productIndex = productIndex;
    _productPrice = productPrice;
    _buttonComponent = Get<Button>();
    _canvasGroup = Get<CanvasGroup>();
    _buttonComponent->OnClick += Bind(this, &ItemSelectionButton::SelectionHandler);
    _imageComponent->sprite = std::move(productIcon);
    if (setNativeSize) _imageComponent->SetNativeSize();
}

void ItemSelectionButton::SetUnlockedState(bool /*isUnlocked*/) {
    _coinImage->SetActive(false);
    _isUnlocked = true;
}

void ItemSelectionButton::SetInteractableState(bool selectedState, bool visualizeState) {
    _buttonComponent->interactable = selectedState;
    // Stopping here lets a panel put its buttons to sleep for a slide without touching their
    // dimming or their marks.
    if (!visualizeState) return;
    _canvasGroup->alpha = selectedState ? 1 : kDimmedAlpha;
    // This drops the mark even from a button that stays dimmed, so `MarkChosen` must come after.
    if (chosenMark) chosenMark->SetActive(false);
}

void ItemSelectionButton::MarkChosen() const {
    if (chosenMark) chosenMark->SetActive(true);
}

}  // namespace nursery
