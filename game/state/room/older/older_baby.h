#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton.h"

namespace nursery {

/// Base of an older room's controller of the baby, on the object of its skeleton. It plays the clips' sound events.
class OlderBaby : public Component {
public:
    /// Taken when it wakes.
    Ref<Skeleton> animMollo;

    /// Empty while nothing plays.
    std::string_view nameCurrentAnim() const { return animMollo->CurrentClip(); }

    /// Plays the clips in turn, from now. The last loops, unless it is also the first.
    void AddAnim(const std::vector<std::string>& clips);
    void AddAnim(std::initializer_list<std::string> clips) { AddAnim(std::vector(clips)); }
    /// Loops it, from now.
    void AddAnim(std::string_view clip) { animMollo->SetClip(clip, true); }
    virtual void SetSkin(std::string_view nameSkin) { animMollo->SetSkin(nameSkin); }

protected:
    // An override calls these.
    void Wake() override { animMollo = Get<Skeleton>(); }
    void OnEnable() override { animMollo->OnClipEvent += Bind(this, &OlderBaby::State_Event); }
    void OnDisable() override;

    virtual void State_Event(const TrackEntry& entry, const std::string& name);
};

}  // namespace nursery
