#pragma once

#include "engine/core/event.h"
#include "engine/input/handlers.h"
#include "engine/ui/controls/selectable.h"

namespace nursery {

/// Base of a component that answers clicks on its object, unless a control there is not interactable.
class PointerClickBase : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override {
        if (IsOpen()) Click(event);
    }
    bool IsTakingTouches() const override { return IsOpen(); }

    /// Code that clicks without a finger passes `{}`.
    virtual void Click(const PointerEvent& event) = 0;

protected:
    void Wake() override { selectable = Find<Selectable>(); }

    Ref<Selectable> selectable;

private:
    bool IsOpen() const { return !selectable || selectable->IsInteractable(); }
};

/// Turns clicks into an event. Without listeners it only keeps them from reaching the objects above it in the tree.
class PointerClickHandler final : public PointerClickBase {
public:
    Event<const PointerEvent&> click;

    PointerClickHandler& OnClick(Callback<const PointerEvent&> listener) {
        click += std::move(listener);
        return *this;
    }

    void Click(const PointerEvent& event) override { click.Raise(event); }
    bool IsTakingTouches() const override { return click.HasListeners() && PointerClickBase::IsTakingTouches(); }
};

}  // namespace nursery
