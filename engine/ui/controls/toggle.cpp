/*
 * Every switch goes through `Change`, which updates the marks, then the group, then raises the
 * event.
 */
#include "engine/ui/controls/toggle.h"

namespace nursery {

void Toggle::SetOn(bool isOn) {
    Change(isOn, true);
}

void Toggle::SetOnWithoutNotify(bool isOn) {
    Change(isOn, false);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    // The old group must not go on naming a toggle that has left it.
    if (_group && _group->_active.get() == this) _group->_active = nullptr;
    _group = group;
    TellGroup(true);
}

void Toggle::Clicked() {
    if (_isOn && _group && !_group->allowSwitchOff) return;
    SetOn(!_isOn);
}

void Toggle::Change(bool isOn, bool notifies) {
    if (std::exchange(_isOn, isOn) == isOn) return;
    ShowMarks();
    TellGroup(notifies);
    if (notifies) OnValueChanged.Raise(_isOn);
}

void Toggle::TellGroup(bool notifies) {
    if (!_group) return;
    if (_isOn) {
        // The new toggle is recorded first, so the previous one, switching off, finds itself
        // replaced and does not clear the entry.
        const Ref<Toggle> previous = std::exchange(_group->_active, this);
        if (previous) previous->Change(false, notifies);
    } else if (_group->_active.get() == this) {
        _group->_active = nullptr;
    }
}

void Toggle::ShowMarks() const {
    if (onMark) onMark->SetActive(_isOn);
    if (offMark) offMark->SetActive(!_isOn);
}

}  // namespace nursery
