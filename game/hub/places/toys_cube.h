#pragma once

#include "game/hub/places/interaction_zone.h"
#include "game/hub/toys/toy.h"

namespace nursery::hub {

/// The activity cube, with a toy on top. Once the child has moved that toy, babies no longer come by themselves.
class ToysCube final : public InteractionZone {
public:
    // Set by the scene.
    /// Hidden while a baby plays with them.
    Ref<SceneObject> _toys;
    Ref<Toy> _toy;
    Ref<CameraFollowBehavior> _cameraFollowBehavior;

private:
    void Wake() override;
    bool TakesDrops() const override { return !_isInBox && !isBuisy(); }
    void StartAction(Character& character) override;
    void EndAction(Character& character) override;
    void ToyMoved();
    void SetInBox();
    void SetOutBox();

    bool _isToyMoved = false;
    bool _isInBox = false;
};

}  // namespace nursery::hub
