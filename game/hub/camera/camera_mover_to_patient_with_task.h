#pragma once

#include "game/hub/needs/baby_select_menu.h"

namespace nursery::hub {

/// Starts a visit on the first baby in the house that has a need, or else on the first that is there at all.
class CameraMoverToPatientWithTask final : public Component {
public:
    // Set by the scene.
    std::vector<Ref<BabySelectMenu>> _babySelectMenus;
    /// The ends of the house.
    Ref<Transform> _leftBorder;
    Ref<Transform> _rightBorder;

private:
    void OnEnable() override;
    void OnDisable() override;
    void PlaceCamera();

    /// The first baby in the house with a need, at the last placement.
    Ref<BabySelectMenu> _babyWithTask;
};

}  // namespace nursery::hub
