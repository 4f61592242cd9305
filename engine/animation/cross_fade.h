#pragma once

#include <vector>

#include "engine/animation/pose.h"

namespace nursery {

/// Eases one track from what was on show into its new clip. It starts from a still of the pose rather than from
/// the old clip, so any run of interruptions stays smooth.
class CrossFade {
public:
    /// Starts anew from `shown`, for the channels of both clips (either may be null) and those still fading.
    void Begin(const Pose& shown, const baked::Clip* oldClip, const baked::Clip* newClip);
    void Advance(float seconds);
    void Finish() { _starts.clear(); }
    bool IsRunning() const { return !_starts.empty(); }

    /// Pulls `pose`, which already holds the new clip, back towards the still.
    void Apply(Pose& pose) const;

private:
    struct Start {
        int target;
        baked::Channel channel;
        baked::ChannelValue value;
    };

    void Include(const baked::Clip* clip);

    std::vector<Start> _starts;
    float _elapsed = 0;
    float _duration = 0;
};

}  // namespace nursery
