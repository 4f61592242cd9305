#pragma once

#include "game/hub/needs/need_cloud.h"
#include "game/state/record/babyes.h"

namespace nursery::hub {

/// Says which baby this is, and shows its need.
class BabySelectMenu final : public Component {
public:
    // Set by the scene.
    Babyes _babyesType = Babyes::Tiba;
    Ref<NeedCloud> _cloud;

    Task task() const { return _cloud->task; }
    void SetNeed(NeedsInCloud needsInCloud, Task need) { _cloud->Show(need, needsInCloud); }
    void DisableCloud() { _cloud->Disable(); }
    void EnableCloud() { _cloud->Enable(); }
};

}  // namespace nursery::hub
