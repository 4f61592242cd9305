/*
 * Plays the four-piece picture puzzle, from choosing a picture to the celebration. A pick in the
 * games panel leads to the picture panel, whose index reaches `SetPuzzle` and then `StartGame`,
 * which shows one picture, returns its pieces to the tray and subscribes to them. The pieces
 * report each drop: good ones are counted until the fourth ends the game, bad ones only make the
 * baby react. Meanwhile a ghost can show where a free piece belongs, chosen by the flags that the
 * pieces set in `GameRoomTutorials`.
 */
#include "game/rooms/gameroom/puzzle/pazzle_view.h"

#include <utility>

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "framework/core/timing/delayed_call_handler.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/gameroom/gameroom_tutorials.h"
#include "game/rooms/gameroom/toy_anchors.h"
#include "game/state/campaign/free_play.h"
#include "game/state/scene_kit/particles_system.h"

namespace nursery::gameroom {
namespace {

constexpr float kFlashSeconds = 1;
constexpr float kFirstHintSeconds = 4;
constexpr float kHintPeriod = 8;
constexpr float kGlanceSeconds = 0.22f;
constexpr int kPieces = 4;
constexpr float kCelebrationSeconds = 1;
constexpr int kGhostOrder = 10;
constexpr float kGhostAlpha = 0.7f;
constexpr float kGhostFlightSeconds = 2.5f;
constexpr float kGhostScale = 1.3f;
constexpr float kGhostScaleSeconds = 0.3f;
constexpr float kGhostShrinkAfter = 1.8f;
constexpr float kGhostSeconds = 3;

void PlayJoy() {
    if (ParticlesSystem::instance) {
        ParticlesSystem::instance->StartParticle(ParticleName::Pazzle, "", {"Hearts", "Stars"}, true);
    }
}

}  // namespace

void PazzleView::Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) {
    // Filled once, however often the toy is initialized: a second pass would list the pictures
    // twice and subscribe twice. They go in by the order of `PazzleGameItems`, because `SetPuzzle`
    // uses the panel's index on that list.
    if (!std::exchange(_isPanelFilled, true)) {
        _gameItemSelectionPanel->Initialize(true);
        for (const PazzleGameItem& picture : PazzleGameItems) _gameItemSelectionPanel->AddProductToPanel(picture);
        _gameItemSelectionPanel->OnProductSelected += Bind(this, &PazzleView::PickPicture);
    }
    PanelToy::Initialize(miniGamePerson, gameIndex);
}

void PazzleView::PlaceBy(const BaseMiniGamePerson& baby) {
    MoveToAnchor(transform(), baby, &PuzzleMinigamePerson::PuzzlePosition);
}

// Unlike the base's version this does not go on to `Picked`: the game waits for a picture. The
// flag is raised before the picture panel shows, so that its first pick counts.
void PazzleView::HidePanel() {
    GameRoomTutorials::Offer("RPanelPuzzlePuzzle");
    _dragAndDropGamesPanel->Hide(/*useTween=*/false, nullptr, /*useOnlyLocalAction=*/true);
    _isChoosingPicture = true;
    _gameItemSelectionPanel->Show();
}

void PazzleView::PickPicture(int pictureIndex) {
    // A second pick while the panel slides out would start the game again.
    if (std::exchange(_isChoosingPicture, false)) SetPuzzle(pictureIndex);
}

void PazzleView::SetPuzzle(int pictureIndex) {
    // The `std::cmp_` functions compare the signed index with the unsigned size by value; a plain
    // comparison would convert the index first.
    if (pictureIndex < 0 || std::cmp_greater_equal(pictureIndex, PazzleGameItems.size())) return;
    // A pick within the hint's delay would otherwise leave its hand to come up over the picture.
    Hints::Cancel(kPuzzlePictureHint);
    CurrentPuzzleNumber = pictureIndex;
    StartGame();
    _gameItemSelectionPanel->Hide();
}

void PazzleView::StartGame() {
    GameRoomTutorials::Hide("RPanelPuzzlePuzzle");
    object().SetActive(true);
    // Must come before `_curentPuzzleGame` is cleared, since `Subscribe` finds the pieces through
    // it. Left subscribed, a replayed picture would count each piece twice and finish after two.
    Subscribe(false);
    _curentPuzzleGame = nullptr;
    for (std::size_t i = 0; i < PazzleGameItems.size(); ++i) {
        PazzleGameItem& picture = PazzleGameItems[i];
        const bool isChosen = std::cmp_equal(i, CurrentPuzzleNumber);
        picture.RootTopPanel->SetActive(isChosen);
        picture.RootBottomElement->SetActive(isChosen);
        if (isChosen) _curentPuzzleGame = &picture;
    }
    if (!_curentPuzzleGame) return Log::Error("There is no puzzle picture {}", CurrentPuzzleNumber);
    // `Prepare` notes the piece's world position for its flight back, so the toy must already
    // stand by the baby, as `PlaceBy` sees to in `Initialize`. The places are hidden, but their
    // transforms still tell the pieces where to snap.
    for (const Ref<PazzleItem>& piece : _curentPuzzleGame->PazzlesItem) {
        piece->Prepare();
        piece->Target()->object().SetActive(false);
    }
    Subscribe(true);
    FinishItemCount = 0;
    // Runs after 4 seconds, then at 12, 20 and so on, until the fourth piece cancels it.
    InvokeRepeating(&PazzleView::StartMinigameInside, kFirstHintSeconds, kHintPeriod);
}

void PazzleView::Subscribe(bool isOn) {
    if (!_curentPuzzleGame) return;
    for (const Ref<PazzleItem>& piece : _curentPuzzleGame->PazzlesItem) {
        if (!piece) continue;
        if (isOn) {
            piece->OnPuzzleSetToRightPlace += Bind(this, &PazzleView::RightPuzzle);
            piece->OnPuzzleSetToWrongPlace += Bind(this, &PazzleView::PuzzleWrongDragHandler);
        } else {
            piece->OnPuzzleSetToRightPlace -= Bind(this, &PazzleView::RightPuzzle);
            piece->OnPuzzleSetToWrongPlace -= Bind(this, &PazzleView::PuzzleWrongDragHandler);
        }
    }
}

Routine PazzleView::StartMinigame() {
    _minigamePerson->AddAnim({"4_Happy", "4_Idle"}, true);
    co_await Seconds(kGlanceSeconds);
    if (!IsFreePlay()) AudioController::PlaySound("tg-77", StreamGroup::VOICE);
    if (_curentPuzzleGame) ShowGhost(*_curentPuzzleGame->PazzlesItem.at(static_cast<std::size_t>(NumOfFreePuzzle())));
}

void PazzleView::ShowGhost(const PazzleItem& piece) {
    // Only a picture: it takes no touches and places nothing.
    SceneObject& ghost = piece.object().parent()->AddChild("Ghost");
    ghost.transform().SetPosition(piece.transform().Position());
    // The ghost is a sibling of the piece, so the local rotation fits as it is.
    ghost.transform().SetLocalRotation(piece.transform().LocalRotation());
    auto& picture = ghost.Add<SpriteRenderer>(piece.Renderer().sprite, kGhostOrder);
    picture.SetAlpha(kGhostAlpha);
    Tween::Move(ghost.transform(), piece.Target()->Position(), kGhostFlightSeconds);
    Tween::Scale(ghost.transform(), kGhostScale, kGhostScaleSeconds);
    // Grown by 0.3 seconds, it shrinks from 1.8 to 2.1, arrives at 2.5 and is gone at 3.
    Tween::Scale(ghost.transform(), 1, kGhostScaleSeconds).Delay(kGhostShrinkAfter);
    ghost.Destroy(kGhostSeconds);
}

int PazzleView::NumOfFreePuzzle() const {
    const auto tutorials = GameRoomTutorials::instance;
    if (!tutorials) return 0;
    // Looks from the last flag down: with 1, 0, 0, 1 it answers 2. A flag is the piece's name less
    // one, so `PazzlesItem` must list the pieces in the order of their names. It also answers 0
    // when no piece is free.
    for (int i = kPieces - 1; i >= 0; --i) {
        if (tutorials->arrPuzzleItems[static_cast<std::size_t>(i)] == 0) return i;
    }
    return 0;
}

void PazzleView::RightPuzzle(PazzleItem& piece) {
    Floafer->transform().SetPosition(piece.transform().Position());
    Floafer->SetActive(true);
    DelayedCallHandler::Invoke(Bind(Floafer, [flash = Floafer] { flash->SetActive(false); }), kFlashSeconds);
    UpFinishItemCount();
    // Not asked for again while the applause is playing.
    if (_minigamePerson->NameCurrentAnim() != "4_Applause") _minigamePerson->AddAnim({"4_Applause", "4_Idle"}, true);
}

void PazzleView::PuzzleWrongDragHandler() {
    if (_minigamePerson->NameCurrentAnim() != "4_FailPlay") _minigamePerson->AddAnim({"4_FailPlay", "4_Idle"}, true);
}

void PazzleView::UpFinishItemCount() {
    // Equal to four only once in a game, so the ending is scheduled once; `StartGame` sets the
    // count back to 0.
    if (++FinishItemCount != kPieces) return;
    CancelInvoke(&PazzleView::StartMinigameInside);
    PlayJoy();
    _minigamePerson->AddAnim({"4_BoxInterested", "4_Happy", "4_Idle"}, true);
    // The second's wait lets the last piece finish its shake of 0.8 seconds before `Celebrate`
    // hides the board.
    DelayedCallHandler::Invoke(Bind(this, &PazzleView::Celebrate), kCelebrationSeconds);
}

void PazzleView::Celebrate() {
    PlayJoy();
    object().SetActive(false);
    ReportFinished();
}

}  // namespace nursery::gameroom
