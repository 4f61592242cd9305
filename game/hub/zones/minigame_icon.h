#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace nursery::hub {

/// The pulsing picture over a room's zone. It makes way while the zone's go button is out.
class MinigameIcon final : public Component {
public:
    /// The house keeps the badge clear of the top bar at this size.
    static constexpr float kSwollenScale = 2.7f;

    void MakeWay();
    void ComeBack();

private:
    static constexpr float kSwellSeconds = 0.5f;

    void OnAdded() override;
    void Start() override;
    void Swell();

    float _restScale = 1;
    bool _isAway = false;
    Tween _tween;
};

}  // namespace nursery::hub
