/*
 * Tells a switch made by other code, which changes the stack, from one made by the stack, which
 * only raises an event.
 */
#include "framework/core/views/ordered_components.h"

namespace nursery {

void OrderedGameObject::OnEnable() {
    if (naturalChange) AddView(order);
}

void OrderedGameObject::OnDisable() {
    if (naturalChange) RemoveView();
}

void OrderedGameObject::OnVisibilityChanged(bool visible) {
    // Keeps the OnEnable or OnDisable that SetActive sets off from adding or removing the view.
    naturalChange = false;
    object().SetActive(visible);
    naturalChange = true;
    (visible ? OnShown : OnHide).Raise();
}

}  // namespace nursery
