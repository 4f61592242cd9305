#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/state/record/babyes.h"

namespace nursery::kitchen {

/// Puts the chosen baby in the older kitchen's high chair, and hands its mouth and its dirt to the plate and the
/// napkin.
class CharDistibutionKitchen final : public Component {
public:
    // Set by the scene, by `SlotOf`.
    std::array<Ref<SceneObject>, kBabyCount> objCharsMain;
    std::array<Ref<SceneObject>, kBabyCount> objMouth;
    /// Books the meal on entry.
    bool isTestMode = false;

    /// Anything but one of the six does nothing.
    void SwitchBabies(Babyes baby) const;
    void CharMainDistributionScripts(std::size_t slot) const;

private:
    void Start() override;
};

}  // namespace nursery::kitchen
