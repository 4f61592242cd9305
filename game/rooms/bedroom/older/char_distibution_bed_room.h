#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/state/record/babyes.h"

namespace nursery::bedroom {

/// Puts the chosen baby in the cradle of the older bedroom and hands its parts to the view. It must wake after the
/// view.
class CharDistibutionBedRoom final : public Component {
public:
    // Set by the scene.
    /// In the order of the save record's slots: Puppy, Kitty, Tiba, Panda, Giraffe, Unicorn.
    std::vector<Ref<SceneObject>> objCharsMain;
    /// Books the visit's task at once.
    bool isTestMode = false;

    void SwitchBabies(Babyes baby);

private:
    void Wake() override;
    void Start() override;
};

}  // namespace nursery::bedroom
