#pragma once

#include "engine/ui/controls/pressable.h"

namespace nursery {

class ToggleGroup;

/// A control that each click switches on or off.
class Toggle : public Pressable {
public:
    /// Objects that are active only while it is on, and only while it is off. Either may be empty.
    Ref<SceneObject> onMark;
    Ref<SceneObject> offMark;

    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    /// Raises `OnValueChanged` if that is a change. Works on inactive objects too.
    void SetOn(bool isOn);
    void SetOnWithoutNotify(bool isOn);

    void SetGroup(Ref<ToggleGroup> group);

protected:
    void OnEnable() override { ShowMarks(); }

private:
    void Clicked() override;
    void Change(bool isOn, bool notifies);
    void TellGroup(bool notifies);
    void ShowMarks() const;

    Ref<ToggleGroup> _group;
    bool _isOn = false;
};

/// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
public:
    /// Whether a click may switch off the one that is on.
    bool allowSwitchOff = false;

    /// Empty when all are off.
    Ref<Toggle> ActiveToggle() const { return _active; }

private:
    friend class Toggle;

    Ref<Toggle> _active;
};

}  // namespace nursery
