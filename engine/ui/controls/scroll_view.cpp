/*
 * Moves the content by shifting its local position, with the window and content both measured in
 * the content's parent space. Drag events shift it at once and add up their steps; `LateUpdate`
 * turns that sum into a velocity, or coasts on the velocity once the finger is gone. It then
 * clamps if asked to and reports any movement.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/core/clock.h"
#include "engine/input/event_system.h"

namespace nursery {
namespace {

/// The share of a fling's speed that is left after a second.
constexpr float kGlide = 0.135f;
constexpr float kStopSpeed = 5;
/// How quickly, per second, the speed follows the finger, dies beyond an end, and the content returns from there.
constexpr float kFollowRate = 20;
constexpr float kBrakeRate = 30;
constexpr float kReturnRate = 12;
/// Pulling gets harder beyond an end, and does nothing at this share of the window.
constexpr float kLongestPull = 0.35f;
/// Lengths below this many canvas units count as none.
constexpr float kNegligible = 0.1f;

// The share of a gap to close in that time, independent of frame rate: two half steps close as
// much as one whole. A rate of 20 over 0.05 seconds gives about 0.63.
float Approach(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

}  // namespace

Rect ScrollView::WindowBounds() const {
    const SceneObject* parent = content->object().parent();
    const Affine toParent = parent ? parent->transform().LocalToWorld().Inverse() : Affine();
    return (toParent * Window().transform().LocalToWorld()).Apply(Window().LocalRect());
}

Rect ScrollView::ContentBounds() const {
    const Transform& pose = content->transform();
    const Rect own = content->LocalRect();
    const Vec2 origin(pose.LocalPosition());
    const Rect bounds{origin + own.min * pose.LocalScale(), origin + own.max * pose.LocalScale()};
    // Content that is too small is treated as if it filled the window, with the missing length
    // split by the pivot. If 100 units are missing and the pivot is at the top, all 100 are added
    // below.
    const Vec2 shortfall = glm::max(WindowBounds().Size() - bounds.Size(), 0.0f);
    return {bounds.min - shortfall * content->Pivot(), bounds.max + shortfall * (1.0f - content->Pivot())};
}

Vec2 ScrollView::FreeAxes() const {
    if (!content) return Vec2(0);
    if (movement == Movement::Unrestricted) return Axes();
    return Axes() * glm::step(kNegligible, ContentBounds().Size() - WindowBounds().Size());
}

Vec2 ScrollView::Overshoot() const {
    const Rect window = WindowBounds();
    // A view scaled to nothing, as it pops in, has no ends to measure against.
    if (movement == Movement::Unrestricted || window.IsEmpty()) return Vec2(0);
    const Rect bounds = ContentBounds();
    // Positive when the lower end has come inside the window, negative when the upper end has. For
    // a window of 0 to 100, content at 30 to 330 gives 30, and at -250 to 50 gives -50.
    return Axes() * (glm::max(bounds.min - window.min, 0.0f) + glm::min(bounds.max - window.max, 0.0f));
}

void ScrollView::Shift(Vec2 offset) const {
    content->transform().SetLocalPosition(Vec2(content->transform().LocalPosition()) + offset);
}

Vec2 ScrollView::NormalizedPosition() const {
    if (!content) return Vec2(0);
    // The floor avoids dividing by zero when the content just fits.
    const Vec2 travel = glm::max(ContentBounds().Size() - WindowBounds().Size(), kNegligible);
    return (WindowBounds().min - ContentBounds().min) / travel;
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    if (!content) return;
    const Rect window = WindowBounds();
    const Rect bounds = ContentBounds();
    Vec2 offset(0);
    // For a window of 0 to 100 and content 300 long, position 1 puts the content's lower end at
    // -200.
    offset[axis] = (window.min - (bounds.Size() - window.Size()) * position - bounds.min)[axis];
    Shift(offset);
    velocity[axis] = 0;
}

bool ScrollView::IsDragDue(const PointerEvent& event) const {
    return glm::length((event.position - event.pressPosition) * FreeAxes()) > EventSystem::DragThreshold();
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _isDragged = true;
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!content || WindowBounds().IsEmpty()) return;
    const Vec2 own = content->LocalToScreen().Inverse().ApplyToVector(event.delta);
    // The content's own scale takes the step into its parent's space, where `Shift` works.
    Vec2 step = own * content->transform().LocalScale() * Axes();
    const Vec2 overshoot = Overshoot();
    const Vec2 give = glm::max(1.0f - glm::abs(overshoot) / (WindowBounds().Size() * kLongestPull), 0.0f);
    for (int axis : {0, 1}) {
        // Only a pull further out is resisted. In a window of 1000, an overshoot of 175 leaves a
        // give of 0.5, so a quarter of the step.
        if (step[axis] * overshoot[axis] > 0) step[axis] *= give[axis] * give[axis];
    }
    Shift(step);
    _draggedThisFrame += step;
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _isDragged = false;
}

void ScrollView::OnDisable() {
    _isDragged = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    // Emptied before the early return, so that old steps do not count towards a later frame's
    // speed.
    const Vec2 dragged = std::exchange(_draggedThisFrame, Vec2(0));
    if (!content || seconds <= 0) return;
    if (_isDragged) {
        // A finger that rests before letting go lets the speed die down, so no fling follows.
        velocity = Lerp(velocity, dragged / seconds, Approach(kFollowRate, seconds));
    } else {
        Coast(seconds);
    }
    if (movement == Movement::Clamped) Shift(-Overshoot());
    ReportMovement();
}

void ScrollView::Coast(float seconds) {
    // This also stops movement along an axis that is switched off.
    velocity *= Axes() * std::pow(kGlide, seconds);
    if (glm::length(velocity) < kStopSpeed) StopMovement();
    Shift(velocity * seconds);

    const Vec2 overshoot = Overshoot();
    for (int axis : {0, 1}) {
        if (overshoot[axis] != 0) velocity[axis] *= 1 - Approach(kBrakeRate, seconds);
    }
    const float distance = glm::length(overshoot);
    if (distance > kNegligible) Shift(-overshoot * Approach(kReturnRate, seconds));
}

void ScrollView::ReportMovement() {
    const Vec2 position = content->AnchoredPosition();
    // The stored position starts as NaN, which equals nothing, so the first report is always
    // raised.
    if (std::exchange(_reportedPosition, position) != position) OnValueChanged.Raise(NormalizedPosition());
}

}  // namespace nursery
