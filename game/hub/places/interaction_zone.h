#pragma once

#include "game/hub/babies/character.h"

namespace nursery::hub {

/// A place where babies play. A baby gets in by walking up to its waypoint or by being dropped on it.
class InteractionZone : public Component, public ICharacterPlace {
public:
    // Set by the scene.
    Ref<Transform> _pointCharacter;
    /// Its waypoint, if it has one, which is busy whenever the place is.
    Ref<Point> _pointObj;
    std::string _animationInZone;
    PointType _pointType = PointType::None;

    /// When a baby has been dropped in.
    Event<PointType, Character&> OnSetPatient;

    bool TryPlaceCharacter(Character& character) override;

    /// Takes the baby in, unless it is in already or the place will not have it.
    void ApplyState(Character& character);

    /// Lets the baby go. It does nothing for one that is not in.
    void ResetState(Character& character);

    bool Holds(Character& character) const { return std::ranges::count(_currentCharacters, Ref(character)) > 0; }
    bool isBuisy() const { return _isBuisy; }
    void SetBuisy(bool flag);

protected:
    virtual bool TakesDrops() const { return !_isBuisy && Admits(); }
    virtual bool Admits() const { return true; }
    virtual void PlaceCharacter(Character& character) { SetPatient(character); }
    void SetPatient(Character& character);

    /// The baby has stopped walking by now.
    virtual void StartAction(Character& character) = 0;
    virtual void EndAction(Character& character) = 0;

private:
    void Exit(Drag& draggable);

    Characters _currentCharacters;
    bool _isBuisy = false;
};

}  // namespace nursery::hub
