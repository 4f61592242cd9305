/*
 * Combines the control's own flag with the canvas groups around it.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/ui/canvas_group.h"

namespace nursery {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowInteraction(object());
}

}  // namespace nursery
