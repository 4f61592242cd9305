#pragma once

#include "engine/input/input.h"
#include "engine/input/pointer_event.h"

namespace nursery {

/// One finger from its press to its lift, and the objects that it has a hold on. Only `EventSystem` uses it.
class Pointer {
public:
    Pointer(const Touch& touch, int pressNumber);

    const PointerEvent& event() const { return _event; }

    void Press();
    void Move(const Touch& touch);
    /// Begins the drag if it is due. Not to be called while another finger drags the same object.
    void ConsiderDrag();
    void Drag() const;
    void Lift(bool mayClick);

    SceneObject* DragReceiver() const { return _dragReceiver.get(); }
    void CancelDrag();
    bool IsAboutToClick(const SceneObject& object) const { return _isClickInReach && _clickReceiver.get() == &object; }

private:
    void HoverOver(SceneObject* hit);

    PointerEvent _event;
    Ref<SceneObject> _pressReceiver;
    Ref<SceneObject> _clickReceiver;
    Ref<SceneObject> _dragReceiver;
    std::vector<Ref<SceneObject>> _hovered;
    bool _isClickInReach = true;
};

}  // namespace nursery
