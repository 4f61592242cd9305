#pragma once

#include "engine/animation/skeleton.h"
#include "engine/tween/tween.h"

namespace nursery::hub {

/// The clip in which a baby plays with a block.
inline constexpr std::string_view kBlockClip = "HouseBlock";

/// How a baby is drawn about its feet: held by the middle while carried, falling when let go, a toy in its paws when
/// its clip plays with one, and its cloud never mirrored. None of this moves the baby itself.
class BabyFigure final : public Component {
public:
    // Set by the scene.
    Ref<Skeleton> figure;
    Ref<Transform> cloud;
    Ref<SceneObject> rattle;
    Ref<SceneObject> block;

    /// Lets the figure drop onto its feet from that height in the world.
    void FallFrom(float height);

private:
    void Start() override;
    void LateUpdate() override;
    void Lift();
    void Settle();
    void SetHeight(float height);
    void ShowToyFor(const TrackEntry& clip);

    Tween _motion;
    float _cloudHeight = 0;
    bool _isFalling = false;
};

}  // namespace nursery::hub
