#pragma once

#include "engine/scene/component.h"
#include "game/state/record/babyes.h"

namespace nursery {

/// Lays the chosen baby on the table.
class CharDistibutionDiapers final : public Component {
public:
    // Set by the scene.
    /// Inactive, in the order of `kBabiesBySlot`. Each has its dirt spot as a child.
    std::array<Ref<SceneObject>, kBabyCount> objCharsMain;
    /// Books the task on arrival.
    bool isTestMode = false;

    /// Does nothing for what is no baby.
    void SwitchBabies(Babyes baby) const;
    /// Shows the baby of that slot, and gives the napkin its dirt spot.
    void CharMainDistributionScripts(std::size_t slot) const;

private:
    void Start() override;
};

}  // namespace nursery
