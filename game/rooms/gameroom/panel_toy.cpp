/*
 * Runs a toy's turn from the spoken invitation to the pick in the shared games panel.
 * `BeginMinigameSelection` clears the turn and `ShowMinigame` opens the panel and listens; the
 * right pick goes through `HidePanel` to `Picked`, which `ShowPicked` reaches without the panel.
 */
#include "game/rooms/gameroom/panel_toy.h"

#include <utility>

#include "framework/core/timing/delayed_call_handler.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/gameroom/gameroom_tutorials.h"

namespace nursery::gameroom {

void PanelToy::Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) {
    BaseMiniGame::Initialize(miniGamePerson, gameIndex);
    PlaceBy(miniGamePerson);
    // Once: the older room initializes at every turn.
    if (_gameIndex < 0) _gameIndex = _dragAndDropGamesPanel->AddProductToPanel(*this);
}

void PanelToy::BeginMinigameSelection() {
    BaseMiniGame::BeginMinigameSelection();
    ClearTurn();
    // Waits for the voice to end before the panel opens.
    DelayedCallHandler::Invoke(Bind(this, &PanelToy::ShowMinigame), AudioController::PlayVoice("tg-14").TimeLeft());
}

void PanelToy::ShowMinigame() {
    // The turn is checked first, so a call out of turn does not use up `_isShown`.
    if (!EnabledState || std::exchange(_isShown, true)) return;
    SetButtonSelectedState(true);
    GameRoomTutorials::Offer(_prompt.hintName);
    Hints::Cancel(kGamesButtonHint);
    GameRoomTutorials::Hide("BtnTopAll");
    if (!_prompt.voice.empty()) AudioController::PlayVoice(_prompt.voice);
    _dragAndDropGamesPanel->OnProductSelected += Bind(this, &PanelToy::CheckSelectedGame);
    _dragAndDropGamesPanel->Show();
}

void PanelToy::ShowPicked() {
    if (!AcceptShow()) return;
    _isShown = true;
    OnMinigameShown.Raise(*this);
    Picked();
}

void PanelToy::CheckSelectedGame(int selectedGameIndex) {
    // Returns while still subscribed, with the panel open, so the child can pick again.
    if (selectedGameIndex != _gameIndex) return _minigamePerson->PlayFailReaction();
    OnMinigameShown.Raise(*this);
    // A pick within the hint's delay would otherwise leave its hand to come up over the toy.
    Hints::Cancel(_prompt.hintId);
    GameRoomTutorials::Hide(_prompt.hintName);
    // Stops listening, or picks made in later turns would still arrive here.
    _dragAndDropGamesPanel->OnProductSelected -= Bind(this, &PanelToy::CheckSelectedGame);
    HidePanel();
}

void PanelToy::HidePanel() {
    _dragAndDropGamesPanel->Hide(/*useTween=*/true, nullptr, /*useOnlyLocalAction=*/true);
    Picked();
}

}  // namespace nursery::gameroom
