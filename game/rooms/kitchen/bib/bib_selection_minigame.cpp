/*
 * Runs the choice of a bib, from the voice line through the panel to the report. The panel's
 * events drive it: a selection dresses the baby and saves the choice, and the hiding of the panel
 * ends the game. A tap on the baby only hides the panel, so it ends the game by that same event.
 */
#include "game/rooms/kitchen/bib/bib_selection_minigame.h"

#include "engine/core/log.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/kitchen/kitchen_person.h"
#include "game/rooms/kitchen/kitchen_tutorials.h"
#include "game/state/hints/hints.h"
#include "game/state/record/progress.h"
#include "game/state/record/store/xml_values.h"
#include "game/state/scene_kit/particles_system.h"

namespace nursery::kitchen {

void BibSelectionMinigame::Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) {
    BaseMiniGame::Initialize(miniGamePerson, gameIndex);
    _collider = Get<Collider2D>();
    // The baby cannot be tapped to finish until a first bib has been chosen; SelectBibHandler
    // switches the collider on.
    _collider->SetEnabled(false);
    _kitchenPerson = PersonAs<KitchenPerson>();
    _bibsSelectionPanel->Initialize(false);
    _bibsSelectionPanel->AddProductByList(_kitchenPerson->BibSkins());
    _bibsSelectionPanel->OnProductSelected += Bind(this, &BibSelectionMinigame::SelectBibHandler);
    _bibsSelectionPanel->OnPanelHidden += Bind(this, &BibSelectionMinigame::EndGame);
}

// Dresses the baby again in the saved bib when this game was finished earlier. A name that is not
// a number is only logged, and the skin is still set from BibIndex.
void BibSelectionMinigame::SetStartGameplay(bool isGameAlreadyFinished) {
    if (!isGameAlreadyFinished) return;
    const GameRecord& game = Progress::game();
    if (!ParseNumber<int>(game.BibName)) {
        Log::Warning("Input string \"{}\" was not in the correct format System.Int32", game.BibName);
    }
    _kitchenPerson->SetBibSkin(game.BibIndex());
}

void BibSelectionMinigame::BeginMinigameSelection() {
    BaseMiniGame::BeginMinigameSelection();
    object().SetActive(true);
    _collider->SetEnabled(false);
    _isMinigameSelected = false;
    _isFirstBibsSelected = false;
    // No real index equals kNoBib, so even bib 0 counts as a change on the first choice.
    _currentSkinIndex = kNoBib;
    // The panel waits for the voice line to end. If ShowMinigame has already succeeded by then,
    // `_isMinigameSelected` makes this delayed call do nothing.
    Invoke(&BibSelectionMinigame::ShowMinigame, AudioController::PlayVoice("tg-7").TimeLeft());
}

void BibSelectionMinigame::ShowMinigame() {
    if (!AcceptShow() || _isMinigameSelected) return;
    _isMinigameSelected = true;
    if (Hints::AreOn()) Hints::Show(kBibHint, _slectionTutorial);
    KitchenTutorials::Hide("BtnTopBibs");
    _bibsSelectionPanel->Show(true, Bind(this, [] { AudioController::PlayVoice("tg-9"); }), true);
}

void BibSelectionMinigame::SelectBibHandler(int skinIndex) {
    Hints::Cancel(kBibHint, _slectionTutorial);
    // Saved counting from 1: index 2 is stored as "3".
    Progress::game().BibName = std::to_string(skinIndex + 1);
    ParticlesSystem::instance->StartParticle(ParticleName::Twinkl, "Twinkl");
    // Choosing the same bib again still saves and sparkles, but does not dress the baby anew.
    if (skinIndex == _currentSkinIndex) return;
    _currentSkinIndex = skinIndex;
    _kitchenPerson->SetBibSkin(skinIndex);

    // What follows happens once a round, at the first bib: the game is announced as shown, and
    // both ways to finish open up.
    if (_isFirstBibsSelected) return;
    _isFirstBibsSelected = true;
    OnMinigameShown.Raise(*this);
    _bibsSelectionPanel->ShowButtonCloseHelper();
    _collider->SetEnabled(true);
}

void BibSelectionMinigame::OnPointerDown(const PointerEvent&) {
    // Switched off first, so that a second tap cannot ask the panel to hide again.
    _collider->SetEnabled(false);
    _bibsSelectionPanel->Hide();
}

void BibSelectionMinigame::EndGame() {
    ReportFinished();
    object().SetActive(false);
}

}  // namespace nursery::kitchen
