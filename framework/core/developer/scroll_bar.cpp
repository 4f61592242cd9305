/*
 * Builds a track with a handle along a scroll view's right edge. The handle is placed anew from
 * the view's position in every late update, while a drag changes only the view, so the handle
 * follows by that same path.
 */
#include "framework/core/developer/scroll_bar.h"

#include "framework/core/ui/canvas_constructor.h"

namespace nursery {

namespace {

constexpr Color kTrack{1, 1, 1, 0.7f};
constexpr Color kHandle{0.63f, 1, 0.63f, 1};

}  // namespace

ScrollBar& ScrollBar::AddTo(ScrollView& view, float width) {
    RectTransform& track = CanvasConstructor::AddObject(
        "Scroll", view.rect(), {.anchorMin{1, 0}, .anchorMax{1, 1}, .size{width, 0}, .pivot{1, 0.5f}});
    track.object().Add<Image>(kTrack);
    auto& bar = track.object().Add<ScrollBar>();
    bar._view = view;
    bar._handle = CanvasConstructor::AddObject("Handle", track, {});
    bar._handle->object().Add<Image>(kHandle);
    return bar;
}

float ScrollBar::ShownShare() const {
    const float window = _view->rect().Size().y;
    const float content = _view->content->Size().y;
    return content > window ? window / content : 1;
}

void ScrollBar::LateUpdate() {
    const float share = ShownShare();
    Get<Image>().SetEnabled(share < 1);
    _handle->object().SetActive(share < 1);
    // With a quarter of the content in view, position 1 gives 0.75, and the handle spans 0.75 to
    // 1.
    const float bottom = Clamp01(_view->NormalizedPosition().y) * (1 - share);
    _handle->SetAnchors({0, bottom}, {1, bottom + share});
}

void ScrollBar::OnDrag(const PointerEvent& event) {
    const Rect track = rect().LocalRect();
    const float halfHandle = _handle->Size().y / 2;
    const float finger = rect().FromScreen(event.position).y;
    _view->StopMovement();
    // The finger holds the handle's middle: on a track of 400 with a handle of 100, only the inner
    // 300 units count.
    _view->SetVerticalNormalizedPosition(InverseLerp(track.min.y + halfHandle, track.max.y - halfHandle, finger));
}

}  // namespace nursery
