#pragma once

#include "framework/core/buttons/pointer_click.h"
#include "framework/core/views/ordered_views_manager.h"

namespace nursery {

/// A modal panel of a scene that grows open and shrinks shut, also during a pause. A tap beside it closes it.
/// Put it on an object that is always active, with `blocker` and `pannel` as separate children. It starts closed.
class DialoguePanel : public Component, public IOrderedView {
public:
    // Set by the scene.
    /// Rests at scale 1.
    Ref<RectTransform> pannel;
    /// Covers the screen behind the panel.
    Ref<SceneObject> blocker;
    float anim_duration = 0.2f;
    /// Takes part in the stack of ordered views while open.
    bool contains_external_links = false;
    /// Under a higher view it closes, instead of hiding until that view has gone.
    bool disable_on_overlap_view = true;
    int order_of_view = 0;

    /// Raised when the panel's objects are switched on or off.
    Event<bool> OnVisibleChanged;

    /// The state last asked for, even while the animation is under way.
    bool isVisible() const { return _isOpen; }

    virtual void ShowPannel(bool param, bool use_tween = true);
    void TogglePannel() { ShowPannel(!_isOpen); }
    /// For the back key: true if the panel was open.
    bool HideIfShown() {
        if (!_isOpen) return false;
        ShowPannel(false);
        return true;
    }
    void OpenSettingsPannel() { TogglePannel(); }

    void BlockerClick();
    void ActivateView();
    void DeactivateView();
    void CreateLink();
    void DestroyLink();

    void OnVisibilityChanged(bool visible) override;

protected:
    void Wake() override;
    void Start() override { ShowPannel(false, false); }
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnBlockerClick() { ShowPannel(false); }
    virtual void TweenAnimation(bool show, Action complete);
    virtual void NoTweenAction(bool show);
    virtual void ActivatePanelObjects(bool param);

private:
    void SetPanelScale(Vec3 scale) { pannel->transform().SetLocalScale(Vec2(scale)); }

    bool _isOpen = false;
    Ref<PointerClickHandler> blocker_handler;
    double timeAllowBlocker = 0;
    RoutineHandle showRoutine;
};

/// The older name of a `DialoguePanel`.
class SettingsPanel final : public DialoguePanel {
public:
    Event<bool>& OnSettingsShown() { return OnVisibleChanged; }
};

}  // namespace nursery
