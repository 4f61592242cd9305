/*
 * Lists the shapes on the screen that take touches and finds the topmost one under a point.
 * `Current` has the registered source fill a new list. Each area remembers the mask that was
 * innermost when it was added, and each mask the one outside it, so a test walks outwards until
 * `kUnclipped`.
 */
#include "engine/input/ui_areas.h"

namespace nursery {
namespace {

void (*areaSource)(UiAreas&) = nullptr;

}  // namespace

// A transform without a usable inverse, such as a scale of 0, leaves `_rect` empty, and `Contains`
// then refuses before it uses `_fromScreen`.
ScreenShape::ScreenShape(const Rect& rect, const Affine& toScreen)
    : _rect(std::isnormal(toScreen.Determinant()) ? rect : Rect()),
      _fromScreen(toScreen.Inverse()),
      _box(toScreen.Apply(_rect)) {}

bool ScreenShape::Contains(Vec2 screenPoint) const {
    return !_rect.IsEmpty() && _rect.Contains(_fromScreen.Apply(screenPoint));
}

void UiAreas::SetSource(void (*source)(UiAreas&)) {
    areaSource = source;
}

UiAreas UiAreas::Current() {
    UiAreas areas;
    if (areaSource) areaSource(areas);
    return areas;
}

void UiAreas::Add(SceneObject& object, const ScreenShape& shape, bool isOverlay) {
    _areas.push_back({&object, shape, _clip, isOverlay});
}

void UiAreas::PushClip(const ScreenShape& shape, bool isInverted) {
    _clips.push_back({shape, isInverted, _clip});
    _clip = static_cast<int>(_clips.size()) - 1;
}

// Needs an open clip. The entry stays in `_clips`, because areas added under it still refer to it
// by index.
void UiAreas::PopClip() {
    _clip = _clips[_clip].outer;
}

bool UiAreas::Contains(const Area& area, Vec2 screenPoint) const {
    if (!area.shape.Contains(screenPoint)) return false;
    for (int i = area.clip; i != kUnclipped; i = _clips[i].outer) {
        // An ordinary mask refuses a point outside it (false == false), an inverted one a point
        // inside it (true == true).
        if (_clips[i].shape.Contains(screenPoint) == _clips[i].isInverted) return false;
    }
    return true;
}

Rect UiAreas::VisibleBox(const Area& area) const {
    Rect box = area.shape.Box();
    for (int i = area.clip; i != kUnclipped; i = _clips[i].outer) {
        if (!_clips[i].isInverted) box = box.Intersection(_clips[i].shape.Box());
    }
    return box;
}

const UiAreas::Area* UiAreas::TopAt(Vec2 screenPoint) const {
    const auto top = std::find_if(_areas.rbegin(), _areas.rend(), [&](auto& a) { return Contains(a, screenPoint); });
    return top == _areas.rend() ? nullptr : &*top;
}

}  // namespace nursery
