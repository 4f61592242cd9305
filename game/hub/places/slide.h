#pragma once

#include "game/hub/places/interaction_zone.h"

namespace nursery::hub {

/// A baby climbs it, slides down and walks off. It cannot be picked up meanwhile.
class Slide final : public InteractionZone {
public:
    // Set by the scene.
    /// Active during a run, to hide the parts of the baby that are behind the slide.
    std::vector<Ref<SceneObject>> _mask;
    Ref<Transform> _startPoint;
    Ref<Transform> _topPoint;
    Ref<Transform> _startMoveDownPoint;
    std::vector<Ref<SceneObject>> _middlePoints;
    Ref<Transform> _downPoint;

    void ClearTween() { _moveTween.Kill(); }

private:
    bool Admits() const override { return !isBuisy(); }
    void StartAction(Character& character) override;
    void EndAction(Character& character) override;
    void SetInUse(Character& character, bool isInUse);
    Routine Run(Ref<Character> character);
    Tween Leg(Character& character, const Transform& to, float tilt, float secondsPerUnit);

    RoutineHandle _moveCoroutine;
    Tween _moveTween;
};

}  // namespace nursery::hub
