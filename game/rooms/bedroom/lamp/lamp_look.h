#pragma once

#include <vector>

#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace nursery::bedroom {

/// The lamp and its cord as both bedrooms draw them: lit, or dark with the room in moonlight. The darkness over the
/// room and the lamp's place in the drawing order are held by each bedroom's switch, which hands them in.
class LampLook final : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> glow;
    /// The lamp's pictures that are dim while the light is off. The handle stays bright.
    std::vector<Ref<SpriteRenderer>> dimmed;
    Ref<Transform> _lampHandle;

    // The handle's local heights.
    float _lightOnPullAndPosition = 5.8f;
    float _lightOnDefaultPosition = 6.2f;
    float _lightOffPullAndPosition = 7.2f;
    float _lightOffDefaultPosition = 6.8f;
    float _lampPullDuration = 0.5f;
    float _lempReturnDuration = 0.3f;

    /// At once. `lamp` groups all of the lamp's pictures.
    void Show(bool isOn, SceneObject& darkness, SortingGroup& lamp) const;
    /// Pulls the handle down for the light to come on or go off, and lets it back up.
    Tween Pull(bool turnsOn) const;
    Tween LetGo(bool turnsOn) const;

private:
    float RestingHeight(bool isOn) const { return isOn ? _lightOnDefaultPosition : _lightOffDefaultPosition; }
};

}  // namespace nursery::bedroom
