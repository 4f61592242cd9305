#pragma once

#include <string>

#include "engine/animation/skeleton.h"

namespace nursery {

/// Gives the rig on its object a voice: a clip event whose name contains "sound" plays the effect of that name.
/// It listens from a tenth of a second after each activation.
class MolloSound final : public Component {
public:
    Ref<Skeleton> animMollo;

private:
    void Wake() override { animMollo = Get<Skeleton>(); }
    void OnEnable() override;
    void OnDisable() override;

    void Listen();
    void PlayEvent(const TrackEntry&, const std::string& name);
};

}  // namespace nursery
