#pragma once

#include "game/hub/camera/camera_move.h"
#include "game/hub/zones/mini_game_trigger_zone.h"

namespace nursery::hub {

/// A tap on a cloud takes its baby, and the camera, to the zone that serves the need.
class CompleteTaskByClickOnCloud final : public Component {
public:
    // Set by the scene.
    Ref<CameraMove> _camera;
    std::vector<Ref<NeedCloud>> _clouds;
    std::vector<Ref<MiniGameTriggerZone>> _zones;

private:
    void OnEnable() override;
    void OnDisable() override;
    void CloudClicked(NeedCloud& cloud);
};

}  // namespace nursery::hub
