#pragma once

#include "framework/services/audio/playing_sound.h"
#include "game/hub/babies/character.h"
#include "game/hub/zones/btn_go_to_scene.h"

namespace nursery::hub {

enum class GamesType { Dinner, Bed, Bath, ChangingTable, GameRoom };

/// The piece of furniture that leads to a room. It holds one baby, until that is dragged out again.
class MiniGameTriggerZone final : public Component, public ICharacterPlace {
public:
    // Set by the scene.
    Ref<Transform> _pointCharacter;
    std::string _animationInZone;
    Ref<Btn_GoToScene> _btnChoiceBaby;
    /// The needs that it serves.
    std::vector<Task> task;
    std::string _minigameSound;
    int _loops = kForever;
    GamesType gamesType = GamesType::Dinner;

    bool IsPlaceFor(Task need) const { return std::ranges::count(task, need) > 0; }
    bool TryPlaceCharacter(Character& character) override;

private:
    void PutBabyToPlace(Character& character);
    void FitToFurniture(Character& character) const;
    void Exit();
    void PlaySound();

    PlayingSound _playSound;
    Ref<Character> _character;
};

}  // namespace nursery::hub
