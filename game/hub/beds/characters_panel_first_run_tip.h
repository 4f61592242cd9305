#pragma once

#include <memory>

#include "engine/ui/controls/button.h"
#include "framework/core/tutorial/tutorial_focus.h"
#include "game/state/finger/finger_tutorial.h"

namespace nursery::hub {

/// On the very first visit, leads the child to open the bed panel and to drag a baby out of it.
class CharactersPanelFirstRunTip final : public Component {
public:
    // Set by the scene.
    Ref<Button> _switchButton;
    Ref<TutorialFocus> _focus;
    /// On the spotlight's canvas; it is moved over the switch.
    Ref<FocusPoint> _point;
    std::string _audioTipClipName = "tg-4";
    Ref<SceneObject> _fingerSwitchButton;
    /// Its children are the path of the drag hint.
    Ref<SceneObject> DragPositions;

private:
    void Wake() override;
    void Start() override;
    void FocusOnSwitch();
    void Complete();
    Routine ShowFingerDrag();
    void StopFingerDrag();

    std::unique_ptr<Quv_Tutorials::FingerTutorial> _fingerTutorial;
    bool _isDragHintBegun = false;
};

}  // namespace nursery::hub
