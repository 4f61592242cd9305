#pragma once

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"

namespace nursery {

/// A bar down the right edge of a vertical scroll view, which can be dragged and hides while everything fits.
class ScrollBar final : public UiComponent, public IPointerDownHandler, public IDragHandler {
public:
    static ScrollBar& AddTo(ScrollView& view, float width);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    bool IsDragDue(const PointerEvent&) const override { return true; }

private:
    void LateUpdate() override;

    /// The share of the content that is in view, at most 1.
    float ShownShare() const;

    Ref<ScrollView> _view;
    Ref<RectTransform> _handle;
};

}  // namespace nursery
