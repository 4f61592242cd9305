#pragma once

#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/tween/tween.h"

namespace nursery::hub {

/// The older hub's nanny: she walks from one baby with a task to the next, every ten seconds.
class NannyCtrl final : public Component {
public:
    // Set by the scene.
    /// Her first child has her rig.
    Ref<SceneObject> objNanny;
    /// Where she stands by each baby, by slot.
    std::vector<Ref<Transform>> objPointMove;

    std::vector<Vec2> vecPointMove;
    /// The next of the hub's babies with a task to walk to.
    int numFree = 0;

    void NannyControllMoving();
    void NannyMoving(int slot);
    void TurnNanny();
    Routine DelayedLaunch(float delay);

private:
    void Start() override;
    void OnDestroy() override { _movingTween.Kill(); }

    Skeleton& Rig() const { return objNanny->Child(0).Get<Skeleton>(); }

    Tween _movingTween;
};

}  // namespace nursery::hub
