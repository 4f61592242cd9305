/*
 * Furniture accepts a baby if it is free, poses it, starts the sound and brings out the go button.
 * From then on the baby's own drag is the way out: its beginning calls the exit, which empties the
 * place, puts the button away and gives the baby back its freedom. The held character is the one
 * sign that the place is taken.
 */
#include "game/hub/zones/mini_game_trigger_zone.h"

#include "game/hub/touch/sound_loop.h"
#include "game/state/needs/character_saver.h"

namespace nursery::hub {

namespace {

/// Beneath the blanket and the front of the tub.
constexpr int kTuckedInOrder = 5;
constexpr float kBouncerTilt = 30;

}  // namespace

bool MiniGameTriggerZone::TryPlaceCharacter(Character& character) {
    if (_character) return false;
    PutBabyToPlace(character);
    return true;
}

void MiniGameTriggerZone::PutBabyToPlace(Character& character) {
    _character = character;
    character.SelectMenu().DisableCloud();
    PlaySound();
    character.Get<StateController>().ResetState();
    CharacterSaver::SetCompletedTasks(task);
    _btnChoiceBaby->Show(character.SelectMenu());
    character.Movement().IsOnInteractionZone(true);
    character.PutAt(*_pointCharacter, object().parent());
    character.Loop(_animationInZone);
    // This binding lives just as long as the zone holds the baby. The exit relies on that, as it
    // uses the character without a check, and a drag begun elsewhere must not reach it.
    character.drag().OnDragBegin += Bind(this, &MiniGameTriggerZone::Exit);
    FitToFurniture(character);
}

// Beds and baths put the baby at sorting order 5, the game room tilts it by 30, and the dinner
// place only turns it. A changing table asks for nothing here.
void MiniGameTriggerZone::FitToFurniture(Character& character) const {
    if (gamesType == GamesType::Bed || gamesType == GamesType::Bath) {
        character.Get<SortingGroup>().sortingOrder = kTuckedInOrder;
    }
    if (gamesType == GamesType::GameRoom) character.Turn(kFacingLeft, kBouncerTilt);
    if (gamesType == GamesType::Dinner) character.Turn(kFacingLeft);
}

void MiniGameTriggerZone::Exit() {
    // The field is emptied at once, which frees the place for the next baby, while the reference
    // still serves the steps below.
    Character& character = *std::exchange(_character, nullptr);
    character.drag().OnDragBegin -= Bind(this, &MiniGameTriggerZone::Exit);
    character.Movement().IsOnInteractionZone(false);
    _btnChoiceBaby->Hide();
    StopLoop(_playSound);
    character.object().SetParent(nullptr);
    character.drag().SetInteractive(true);
    character.Turn(kFacingLeft);
    character.SelectMenu().EnableCloud();
}

void MiniGameTriggerZone::PlaySound() {
    if (_playSound.IsPlaying()) return;
    _playSound = AudioController::PlaySound(_minigameSound);
    // The sound may not have started, and then there is nothing to set loops on.
    if (_playSound.IsPlaying()) _playSound.Loops(_loops);
}

}  // namespace nursery::hub
