/*
 * Slides a panel between local zero and an offset of its own size, turning an arrow alongside.
 * Starting collects the toggles and sets the initial state. Each ShowMenu call flips that state
 * and starts new slide and turn routines from wherever the panel and arrow are now; opening also
 * scrolls the list to the current language.
 */
#include "framework/core/language_ui/sliding_panel.h"

#include "framework/core/localization/languages.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/timing/do_smooth_instruction.h"
#include "framework/core/timing/next_frame_call.h"

namespace nursery {

namespace {

constexpr float kOpenArrowDegrees = 180;

}  // namespace

void SlidingPanel::Wake() {
    if (!scroller) scroller = object().FindInChildren<ScrollView>();
}

void SlidingPanel::Init() {
    if (scroller) {
        // Toggles of unavailable languages switch themselves off on waking, so they are left out
        // here and do not shift the scroll positions.
        _children = scroller->content->object().AllInChildren<LangToggle>(Search::ActiveOnly);
    } else {
        kLocalizationLog.Warning("SlidingPanel have no ScrollRect in childrens");
    }
    if (Rotator) Rotator->transform().SetLocalRotation(0);
    _isMoving = false;
    _sliderShown = !default_hidden;
    if (default_hidden) transform().SetLocalPosition(Vec3(0));
}

void SlidingPanel::ShowMenu() {
    // Otherwise the old and new routines would both write the position and rotation.
    if (_isMoving) StopAllRoutines();
    _sliderShown = !_sliderShown;
    if (_sliderShown && scroller) ScrollToCurrentLanguage();
    _isMoving = true;
    if (Rotator) TurnArrow();
    Slide();
}

void SlidingPanel::ScrollToCurrentLanguage() {
    const auto current = std::find_if(_children.begin(), _children.end(), [](const Ref<LangToggle>& child) {
        return child && child->lang == Languages::GetLanguage();
    });
    if (current == _children.end()) return;
    const float pos = GetScrollPos(static_cast<int>(current - _children.begin()));
    // The call runs after this method has returned, so pos is captured by value.
    NextFrameCall::Add(Bind(this, [this, pos] { ScrollToActive(pos); }));
}

void SlidingPanel::TurnArrow() {
    Transform& arrow = Rotator->transform();
    DoSmoothInstruction turn(arrow.LocalRotation(), _sliderShown ? kOpenArrowDegrees : 0, sliderDeuration,
                             Bind(arrow, &Transform::SetLocalRotation));
    // The turn and the slide last equally long, and each clears _isMoving when it completes.
    StartRoutine(turn.OnComplete(Bind(this, &SlidingPanel::OnStopMove)).Run());
}

void SlidingPanel::Slide() {
    const Vec3 target(GetSlidingTarget(_sliderShown, rect().LocalRect()), 0);
    DoSmoothInstruction slide(transform().LocalPosition(), target, sliderDeuration,
                              Bind(this, [this](Vec3 place) { transform().SetLocalPosition(place); }));
    StartRoutine(slide.OnComplete(Bind(this, &SlidingPanel::OnStopMove)).Run());
}

Vec2 SlidingPanel::GetSlidingTarget(bool show, const Rect& area) const {
    // A 300 by 200 panel with direction (0, -1) opens at (0, -200).
    return show ? area.Size() * slide_direction : Vec2(0);
}

float SlidingPanel::GetScrollPos(int active_item) const {
    // With 5 toggles, item 1 gives 1 / 4 = 0.25. Fewer than two would divide by zero or less,
    // hence the fixed 1.
    return _children.size() < 2 ? 1 : static_cast<float>(active_item) / static_cast<float>(_children.size() - 1);
}

void SlidingPanel::ScrollToActive(float pos) {
    // The vertical position counts from the bottom, so 0.25 becomes 0.75.
    if (scroller->vertical) scroller->SetVerticalNormalizedPosition(1 - pos);
    if (scroller->horizontal) scroller->SetHorizontalNormalizedPosition(pos);
}

}  // namespace nursery
