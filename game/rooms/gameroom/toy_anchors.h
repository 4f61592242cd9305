#pragma once

#include "engine/scene/component.h"

// Where the puzzle and the tower stand beside the baby: components on every figure, beside those of the other toys.
namespace nursery::gameroom {

class PuzzleMinigamePerson final : public Component {
public:
    Ref<Transform> _puzzlePosition;  ///< Set by the scene.
    Transform& PuzzlePosition() const { return *_puzzlePosition; }
};

class TowerBlockMninigamePerson final : public Component {
public:
    Ref<Transform> _towerPosision;  ///< Set by the scene.
    Transform& TowerPosision() const { return *_towerPosision; }
};

/// Puts the toy on its anchor on the baby's figure. A figure without one leaves the toy where the scene put it.
template <class Anchor>
void MoveToAnchor(Transform& toy, const Component& baby, Transform& (Anchor::*place)() const) {
    if (const Anchor* anchor = baby.Find<Anchor>()) toy.SetPosition((anchor->*place)().Position());
}

}  // namespace nursery::gameroom
