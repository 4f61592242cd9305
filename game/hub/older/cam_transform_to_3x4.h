#pragma once

#include "engine/render/camera.h"

namespace nursery::hub {

/// Shows more of the world on screens narrower than 16:9: by `corrVal` more half-heights at 4:3, by none at 16:9.
class C_CamTransformTo3x4 final : public Component {
public:
    float corrVal = 2;

private:
    void Wake() override;
};

}  // namespace nursery::hub
