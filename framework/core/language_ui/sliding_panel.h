#pragma once

#include <vector>

#include "engine/ui/controls/scroll_view.h"
#include "framework/core/language_ui/lang_toggle.h"

namespace nursery {

/// The drawer of language toggles. It hides at local (0, 0) and shows one own size away, in game time.
class SlidingPanel : public UiComponent {
public:
    // Set by the scene.
    bool default_hidden = true;
    /// An arrow that turns over as the panel opens. May be empty.
    Ref<RectTransform> Rotator;
    /// The first one on or below its object when not set.
    Ref<ScrollView> scroller;
    /// In its own widths and heights: (0, -1) slides down.
    Vec2 slide_direction{0};
    float sliderDeuration = 0.5f;

    bool sliderShown() const { return _sliderShown; }
    bool isMoving() const { return _isMoving; }

    /// Opens or closes it, turning round in mid-slide if need be. Bind it to the language button.
    void ShowMenu();

    virtual void Init();
    void OnStopMove() { _isMoving = false; }
    Vec2 GetSlidingTarget(bool show, const Rect& area) const;
    /// From 0 for the first toggle to 1 for the last.
    float GetScrollPos(int active_item) const;
    void ScrollToActive(float pos);

private:
    void Wake() override;
    void Start() override { Init(); }

    void ScrollToCurrentLanguage();
    void TurnArrow();
    void Slide();

    bool _sliderShown = false;
    bool _isMoving = false;
    std::vector<Ref<LangToggle>> _children;
};

}  // namespace nursery
