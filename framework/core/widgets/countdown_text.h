#pragma once

#include "engine/platform/device.h"
#include "engine/ui/text.h"

namespace nursery {

/// Counts down by the wall clock, as "hh:mm:ss", from when it is enabled. After zero it counts up.
class CountdownText final : public Component {
public:
    /// The one on its own object when not set.
    Ref<Text> text;
    float timeSpanMinutes = 0;

private:
    void Wake() override;
    void OnEnable() override;
    void Update() override;

    Device::WallTime endTime;
};

}  // namespace nursery
