#pragma once

#include "engine/ui/controls/toggle.h"

namespace nursery {

/// Base of a component that answers the toggle on its object, which it adds if there is none.
class ToggleButton : public Component {
public:
    bool center_pivot = true;

    /// A change raises the toggle's listeners, this one included.
    void SetToggle(bool param) { toggle->SetOn(param); }

    virtual void OnValueChanged(bool val) = 0;

protected:
    void OnAdded() override;
    /// A subclass with a `Wake` of its own calls this first.
    void Wake() override;

    Ref<Toggle> toggle;
    Ref<RectTransform> rectTransform;
};

}  // namespace nursery
