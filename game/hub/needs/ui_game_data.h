#pragma once

#include "engine/scene/component.h"

namespace nursery::hub {

/// A developer's overlay that lists every baby's stored need. The first one outlasts its scene.
class UIGameData final : public Component {
private:
    void Wake() override;
    void Update() override;

    static inline bool created = false;
};

}  // namespace nursery::hub
