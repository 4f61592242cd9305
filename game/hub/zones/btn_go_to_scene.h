#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "framework/services/scenes/scenes.h"
#include "game/hub/needs/baby_select_menu.h"
#include "game/hub/zones/minigame_icon.h"

namespace nursery::hub {

/// The go button of a room's zone. It starts the room when it is tapped, or when its ring has filled.
class Btn_GoToScene final : public Component, public IPointerClickHandler {
public:
    // Set by the scene.
    Scenes _targetScene = Scenes::None;
    /// One of these is played with a baby that needs nothing from this room.
    std::vector<Task> _targetTask;
    Ref<Image> _progresSwitch;
    /// The zone's badge, which makes way while the button is out.
    Ref<MinigameIcon> _icon;

    void Show(BabySelectMenu& babyes);
    void Hide();

    void OnPointerClick(const PointerEvent&) override { SwitchBabiesAndGoToScene(); }
    bool IsTakingTouches() const override;

private:
    Routine GrowAndWait();
    void StopWaiting();
    void SwitchBabiesAndGoToScene();

    Ref<BabySelectMenu> _currentBabyes;
    bool _characterInZone = false;
    RoutineHandle _autoSwitchCoroutine;
    Tween _progresTween;
    Tween _scaleTween;
};

}  // namespace nursery::hub
