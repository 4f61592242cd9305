/*
 * Opens and closes the panel through `ShowPannel`, which notes the wanted state at once and lets
 * the scale follow. Opening switches the objects on before growing; closing shrinks first and
 * switches them off when the tween completes. With `contains_external_links` set, the panel joins
 * the ordered views while open, and their manager can hide or close it through
 * `OnVisibilityChanged`.
 */
#include "framework/core/dialogs/dialogue_panel.h"

#include "engine/core/clock.h"
#include "framework/core/timing/do_smooth_instruction.h"

namespace nursery {

void DialoguePanel::Wake() {
    blocker_handler = blocker->GetOrAdd<PointerClickHandler>();
}

void DialoguePanel::OnEnable() {
    blocker_handler->click += Bind(this, &DialoguePanel::BlockerClick);
}

void DialoguePanel::OnDisable() {
    // The blocker is an object of its own and may be gone before this one.
    if (blocker_handler) blocker_handler->click -= Bind(this, &DialoguePanel::BlockerClick);
    DestroyLink();
}

void DialoguePanel::ShowPannel(bool param, bool use_tween) {
    _isOpen = param;
    // The second tap of a child's double tap must not close what the first one opened.
    timeAllowBlocker = Time::UnscaledNow() + anim_duration + Time::UnscaledDelta();
    // A shrink still under way would otherwise end by deactivating a panel that has just been
    // reopened.
    showRoutine.Stop();

    if (!use_tween) {
        NoTweenAction(param);
    } else if (param) {
        ActivateView();
        // `ActivateView` may have closed the panel again, and growing would then undo that.
        if (_isOpen) TweenAnimation(true, nullptr);
    } else {
        TweenAnimation(false, Bind(this, &DialoguePanel::DeactivateView));
    }
}

void DialoguePanel::TweenAnimation(bool show, Action complete) {
    // Starts from the present scale, so a panel reversed at 0.6 turns round there without a jump.
    const Vec3 from(pannel->transform().LocalScale(), 0);
    const Vec3 to(Vec2(show ? 1 : 0), 0);
    DoSmoothInstruction motion(from, to, anim_duration, Bind(this, &DialoguePanel::SetPanelScale));
    showRoutine = StartRoutine(motion.SetUnscaleTime(true).OnComplete(std::move(complete)).Run());
}

void DialoguePanel::NoTweenAction(bool show) {
    SetPanelScale(Vec3(show ? 1 : 0));
    if (show) {
        ActivateView();
    } else {
        DeactivateView();
    }
}

void DialoguePanel::ActivatePanelObjects(bool param) {
    pannel->object().SetActive(param);
    blocker->SetActive(param);
    OnVisibleChanged.Raise(param);
}

void DialoguePanel::BlockerClick() {
    if (Time::UnscaledNow() > timeAllowBlocker) OnBlockerClick();
}

void DialoguePanel::ActivateView() {
    // Joining the views can call back into `ShowPannel(false)` before `CreateLink` returns.
    // Comparing the state before and after reveals this, and the objects then stay off.
    const bool wasOpen = _isOpen;
    CreateLink();
    const bool wasClosedByHigherView = wasOpen && !_isOpen;
    if (!wasClosedByHigherView) ActivatePanelObjects(true);
}

void DialoguePanel::DeactivateView() {
    DestroyLink();
    ActivatePanelObjects(false);
}

void DialoguePanel::CreateLink() {
    if (contains_external_links) OrderedViewsManager::AddView(this, order_of_view);
}

void DialoguePanel::DestroyLink() {
    if (contains_external_links) OrderedViewsManager::RemoveView(this);
}

void DialoguePanel::OnVisibilityChanged(bool visible) {
    if (!disable_on_overlap_view) {
        ActivatePanelObjects(visible);
    } else if (!visible) {
        ShowPannel(false);
    }
}

}  // namespace nursery
