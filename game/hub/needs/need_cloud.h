#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/input/handlers.h"
#include "engine/render/sprite_renderer.h"
#include "game/state/needs/cloud_need_data.h"
#include "game/state/needs/task.h"

namespace nursery::hub {

/// The cloud over a baby that pictures its need. Its object is inactive while there is nothing to show.
class NeedCloud final : public Component, public IPointerClickHandler {
public:
    // Set by the scene.
    Ref<SpriteRenderer> _needSprite;
    std::vector<CloudNeedData> _data;

    Event<NeedCloud&> OnClicked;

    Task task = Task::None;

    /// A disabled cloud keeps the need until it is enabled.
    void Show(Task shown, NeedsInCloud needsInCloud);
    void Show() { object().SetActive(true); }
    void Hide() { object().SetActive(false); }
    void Enable();
    void Disable();

    void OnPointerClick(const PointerEvent&) override { OnClicked.Raise(*this); }

private:
    void Start() override;
    void SetVisual();

    NeedsInCloud _targetNeed = NeedsInCloud::None;
    bool _isVisible = false;
};

}  // namespace nursery::hub
