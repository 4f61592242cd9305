#pragma once

#include "engine/ui/controls/button.h"

namespace nursery {

/// Base of a component that answers the button on its object, which it adds if there is none.
class ButtonClickHandler : public Component {
public:
    /// Moves the pivot to the middle on waking, so that the button grows and shrinks in place.
    bool center_pivot = true;

    virtual void OnButtonClick() = 0;

protected:
    void OnAdded() override;
    /// A subclass with a `Wake` of its own calls this first.
    void Wake() override;

    Ref<Button> button;
    Ref<RectTransform> rectTransform;
};

/// Readies a control for animation: its animator runs during a pause, and its pivot may move to its middle.
void PrepareControl(RectTransform& control, bool centersPivot);

}  // namespace nursery
