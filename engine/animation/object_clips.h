#pragma once

#include <vector>

#include "engine/animation/clip_tracks.h"
#include "engine/animation/posed_object.h"
#include "engine/scene/component.h"

namespace nursery {

/// Plays the clips of a file in `clips/` on an object and those below it, for an `Animator`.
class ObjectClips final : public ClipTracks {
public:
    /// Finds the objects that the clips name. One that is missing is a logged error.
    ObjectClips(SceneObject& root, const std::string& source);

    using ClipTracks::AdvanceClips;
    void ApplyPose();
    /// Clears the tracks and puts everything back as it was.
    void Rest();

private:
    /// The colour of a sprite, skeleton, image or text.
    struct Paint {
        Ref<Component> owner;
        Color* color;
        Color setup;
    };

    struct Target {
        PosedObject object;
        std::vector<Paint> paints;                                ///< On it and below it.
        float setupAlpha = 0;                                     ///< The highest among them.
        std::vector<std::pair<Ref<SceneObject>, bool>> children;  ///< With whether each was active.
    };

    static Target MakeTarget(SceneObject* object);
    static void CollectPaints(const SceneObject& object, std::vector<Paint>& paints);
    static void ShowColor(const Target& target, const TargetPose& pose);
    void ShowChild(const Target& target, const baked::ChannelValue& shown) const;

    std::vector<Target> _targets;
};

}  // namespace nursery
