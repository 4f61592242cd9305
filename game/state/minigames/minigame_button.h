#pragma once

#include "engine/ui/controls/button.h"

namespace nursery {

/// A minigame's start button. It sits beside a `Button`.
class MinigameButton final : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> _selectedMark;

    Button& ButtonComponent() const { return Get<Button>(); }
    void SetSelectedState(bool selectedState) { _selectedMark->SetActive(selectedState); }
};

}  // namespace nursery
