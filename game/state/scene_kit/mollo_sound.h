#pragma once

#include <string>

#include "engine/animation/skeleton.h"

namespace nursery {

/// If the name of a clip's event contains "sound", plays the effect of that name and answers true.
bool PlaySoundEvent(const std::string& name);

/// Plays the sound events of the rig on its object, from a tenth of a second after each activation.
class MolloSound final : public Component {
public:
    Ref<Skeleton> animMollo;

private:
    void Wake() override { animMollo = Get<Skeleton>(); }
    void OnEnable() override;
    void OnDisable() override;

    void Listen();
    void PlayEvent(const TrackEntry&, const std::string& name) { PlaySoundEvent(name); }
};

}  // namespace nursery
