#pragma once

#include "engine/scene/scene.h"
#include "game/hub/babies/character.h"

namespace nursery::hub {

/// One cot of the bed panel. Its object is active exactly while a baby lies in it.
class Bed final : public Component {
public:
    // Set by the scene.
    Ref<Transform> _pointCharacter;

    void PlaceCharacter(Character& character);

private:
    void OnCharacterDragBegin(Drag& drag);

    Vec2 _characterLocalScale{1};
};

/// The cots of the bed panel, where babies sleep out of the way until they are dragged out.
class CharactersPanelHolder final : public Component, public ICharacterPlace {
public:
    static inline Event<> OnCharacterRemove;

    // Set by the scene.
    /// Makes an inactive `Bed`.
    Template _holderPrefab;
    /// Each of its children is the place of one cot.
    Ref<SceneObject> _content;
    std::string _animationInZone;

    Event<Character&> OnCharacterPlaced;
    Event<Character&> OnCharacterRemoved;

    bool TryPlaceCharacter(Character& character) override;

private:
    void Wake() override;
    Bed* FindFreeBed() const;
    void PlaceCharacter(Character& character, Bed& bed);
    void RemoveCharacter(Character& character);
    void OnCharacterDragBegin(Drag& drag);

    std::vector<Ref<Bed>> _beds;
};

}  // namespace nursery::hub
