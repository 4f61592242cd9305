/*
 * Lets the child pick toys one after another, has the baby play with each and throws it away
 * before the next. A pick leads to Play, which starts sounds, clips and a routine that waits for
 * the end; a pick made during play first goes through a throw and then comes back to the same
 * method. _currentGame tells whether a toy is in hand, and _gameSelectionAllowed shuts out picks
 * during a throw. Hiding the toy panel ends the game, after a throw if need be, and a pick in the
 * shared games panel can open it again.
 */
#include "game/rooms/bathroom/toys/animated_bathroom_minigames.h"

#include "framework/services/audio/audio_controller.h"
#include "game/rooms/bathroom/bathroom_controller.h"
#include "game/rooms/bathroom/baths_room_tutorials.h"
#include "game/state/utils/my_utils.h"

namespace nursery::bathroom {
namespace {

/// From fishing a toy out to the start of its throw.
constexpr float kPlaySeconds = 8;

}  // namespace

void AnimatedBathroomMinigames::Initialize(BaseMiniGamePerson& person, int index) {
    BathMinigame::Initialize(person, index);
    _bathroomPerson = person.Get<BathroomPerson>();
    // A copy of its own, into which _currentGame points; changing the list during play would leave
    // that pointer dangling.
    _personGames = _bathroomPerson->_availableGames;
    _animatedGamesSelectionPanel->Initialize(true);
    _animatedGamesSelectionPanel->OnProductSelected += Bind(this, &AnimatedBathroomMinigames::StartAnimatedGame);
    // Added in list order, since the index that the panel reports for a pick is used to look the
    // toy up in this list.
    for (const BathroomAnimatedGame& toy : _personGames) _animatedGamesSelectionPanel->AddProductToPanel(toy);
    _gameIndex = _bathroomGamesSelectionPanel->AddProductToPanel(*this);
}

float AnimatedBathroomMinigames::Prompt() {
    _animatedGamesSelectionPanel->OnPanelHidden += Bind(this, &AnimatedBathroomMinigames::EndGame);
    return AudioController::PlayVoice("tg-116").TimeLeft();
}

void AnimatedBathroomMinigames::ShowMinigame() {
    if (EnabledState) BathMinigame::ShowMinigame();
}

void AnimatedBathroomMinigames::Show() {
    BathsRoomTutorials::Offer("RPanelDuckDuck");
    BathsRoomTutorials::Hide("BtnTopAll");
    if (_wishCloud->object().IsActiveSelf()) _wishCloud->HideCloud();
    object().SetActive(true);
    // Not removed when the round ends: this is how a later pick in the shared panel brings the
    // toys back.
    _bathroomGamesSelectionPanel->OnProductSelected += Bind(this, &AnimatedBathroomMinigames::CheckSelectedGame);
    if (BathroomController::instance) BathroomController::instance->isPistol = false;
    OpenToyPanel(/*useTween=*/true);
    AudioController::PlayVoice("tg-14");
}

void AnimatedBathroomMinigames::OpenToyPanel(bool useTween) {
    _gameSelectionAllowed = true;
    // Locked until a toy has been played out; WaitForEndOfPlay unlocks it.
    _animatedGamesSelectionPanel->SetCloseButtonInteracteble(false);
    _animatedGamesSelectionPanel->Show(useTween);
}

void AnimatedBathroomMinigames::CheckSelectedGame(int selectedGameIndex) {
    if (BathroomController::instance && BathroomController::instance->isPistol) {
        // With the pistol in play the toys are refused. The baby reacts if this game's entry was
        // picked; other picks are passed over.
        if (selectedGameIndex == _gameIndex) _minigamePerson->PlayFailReaction();
        return;
    }
    BathsRoomTutorials::Offer("RPanelDuckDuck");
    BathsRoomTutorials::Hide("RPanelDuck");
    // The game is now started from the panel, so the button must no longer start it too.
    if (_startGameButton) _startGameButton->ButtonComponent().OnClick -= Bind(this, &BaseMiniGame::ShowMinigame);
    _bathroomGamesSelectionPanel->OnProductSelected -= Bind(this, &AnimatedBathroomMinigames::CheckSelectedGame);
    OnMinigameShown.Raise(*this);
    _bathroomGamesSelectionPanel->Hide(/*useTween=*/false);
    OpenToyPanel(/*useTween=*/false);
}

void AnimatedBathroomMinigames::StartAnimatedGame(int gameIndex) {
    Hints::Cancel(kToyPanelHint);
    BathsRoomTutorials::Hide("RPanelDuckDuck");
    // A pick that waited for a throw may find the panel closed, and must not play on into the next step.
    if (!_gameSelectionAllowed || !_animatedGamesSelectionPanel->IsOpen()) return;
    if (_currentGame) {
        // The toy in hand goes first. After the throw this method runs again with _currentGame
        // empty, and so reaches Play.
        ThrowToyAway(Bind(this, [this, gameIndex] {
            // ThrowToyAway has shut out picks, and without this the waiting one would be turned
            // away too.
            _gameSelectionAllowed = true;
            StartAnimatedGame(gameIndex);
        }));
    } else {
        Play(_personGames.at(static_cast<std::size_t>(gameIndex)));
    }
}

void AnimatedBathroomMinigames::Play(const BathroomAnimatedGame& toy) {
    const GameAnimation& play = toy._gameAnimation;
    if (!play._gameSoundsNames.empty()) {
        _animationSound = AudioController::Play(play._gameSoundsNames)
                              .Group(StreamGroup::FX)
                              .Intervals(play._gameSoundDelays)
                              .Start();
    }
    _bathroomPerson->AddAnim(play._gameAnimationNames, true);
    _currentGame = &toy;
    StartRoutine(WaitForEndOfPlay());
}

Routine AnimatedBathroomMinigames::WaitForEndOfPlay() {
    co_await Seconds(kPlaySeconds);
    // The throw begins now. Picks are refused for the next 1.833 s, and the toy is done 9.833 s
    // after it began.
    _gameSelectionAllowed = false;
    co_await Seconds(_throwAnimationDuration);
    _gameSelectionAllowed = true;
    _currentGame = nullptr;
    StopToySounds();
    if (!_animatedGamesSelectionPanel->IsOpen()) co_return;
    _animatedGamesSelectionPanel->SetCloseButtonInteracteble(true);
    _animatedGamesSelectionPanel->ShowButtonCloseHelper();
}

void AnimatedBathroomMinigames::ThrowToyAway(Action then) {
    // Stops the wait for the end of play, which would otherwise clear _currentGame in the midst of
    // the next toy.
    StopAllRoutines();
    StopToySounds();
    // A toy that is on its way already must not come back to be thrown again.
    if (_gameSelectionAllowed) _bathroomPerson->AddAnim(_currentGame->_thorowToyAnimationsNames, true);
    // Set after the check above, which needs the old value.
    _gameSelectionAllowed = false;
    const auto thrown = [this, then] {
        _currentGame = nullptr;
        then();
    };
    // Until the timer ends _currentGame stays set, so a panel closed during the throw still finds
    // a toy and waits before finishing.
    MyUtils::StartTimer(_throwAnimationDuration, Bind(this, thrown));
}

void AnimatedBathroomMinigames::StopToySounds() {
    if (_animationSound != nullptr) _animationSound.Stop();
    _animationSound = nullptr;
}

void AnimatedBathroomMinigames::EndGame() {
    // Prompt listens anew in each round, so the old binding has to go.
    _animatedGamesSelectionPanel->OnPanelHidden -= Bind(this, &AnimatedBathroomMinigames::EndGame);
    if (_currentGame) {
        ThrowToyAway(Bind(this, &AnimatedBathroomMinigames::Finish));
    } else {
        Finish();
    }
}

void AnimatedBathroomMinigames::Finish() {
    _gameSelectionAllowed = false;
    ReportFinished();
    object().SetActive(false);
    AudioController::StopSound("Duck");
}

}  // namespace nursery::bathroom
