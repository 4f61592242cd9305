/*
 * Keeps the flag for a drag under way and raises the events around it.
 */
#include "game/hub/touch/drag.h"

namespace nursery::hub {

void Drag::SetLocked(bool isLocked) {
    if (isLocked && _isDrag) EndDrag();
    SetEnabled(!isLocked);
}

void Drag::OnDrag(const PointerEvent& event) {
    if (!_isDrag || !IsInteractive()) return;
    transform().SetPosition(PlaceUnder(event, _offsetOnDrag));
    OnDragging.Raise(*this);
}

void Drag::OnEndDrag(const PointerEvent&) {
    // SetLocked may have ended the drag already, and OnDragEnd must not be raised twice for it.
    if (_isDrag) EndDrag();
}

void Drag::BeginDrag() {
    _isDrag = true;
    OnDragBegin.Raise(*this);
}

void Drag::EndDrag() {
    _isDrag = false;
    OnDragEnd.Raise(*this);
}

}  // namespace nursery::hub
