#include "engine/core/random.h"
#include "game/rooms/gameroom/older/gameroom_script.h"
#include "game/rooms/gameroom/older/gameroom_view.h"
#include "game/state/utils/my_utils.h"

// The script: each step names a toy with a voice and the cloud, waits for its left button, and goes on at the end of
// that toy. The rattle and the games of "All" are chosen from lists of the right panel on the way.

namespace nursery::gameroom::older {
namespace {

/// Between a toy's end and the next step, and between the step and the baby's wanting.
constexpr float kStepPause = 0.4f;

}  // namespace

void GameRoomView::NextStepCampaign() {
    UnlockLeft();
    Left().OffChooseAll();
    // Nothing is wished for until the next step names it: a tap meanwhile on the toy just finished must not replay it.
    next.clear();
    CurentBtn.clear();
    MyUtils::StartTimer(kStepPause, Bind(this, &GameRoomView::BeginStep));
}

void GameRoomView::BeginStep() {
    // Bound to the view itself rather than to `this`: a pointer owner is checked for null, and the analyzer would
    // then take the view for one that may be gone while its own timer runs.
    MyUtils::StartTimer(kStepPause, Bind(*this, &GameRoomView::SetMolloAnim));
    TakeStep(StepGame);
    AnnounceStep(StepGame);
}

void GameRoomView::AnnounceStep(int step) {
    if (step == kLastStep) {
        FinishVisit(TasksNames::TG_To_play, {Random::Pick(kCheers), kLastCheer});
        return;
    }
    if (step < 1 || step > std::ssize(kSteps)) return;
    const Step& row = kSteps[step - 1];
    Prompt(row.voice, row.reminder);
    next = row.toy;
    CurentBtn = row.button;
    ShowCloud(next);
    // Its pictures come while the step is told, so that the wardrobe opens at once.
    if (CurentBtn == buttons::kClothes) ClothesConstructo->Prepare();
}

void GameRoomView::CampaignLeftClick(const std::string& btn) {
    if (CurentBtn.empty()) return;  // Between two steps.
    UnlockLeft();
    if (btn != CurentBtn) {
        WrongButton();
        return;
    }
    if (btn == buttons::kRattle && !MakeRoomForRattleList()) return;
    Left().ChooseButton(btn);
    OpenAskedFor(btn);
    LockLeft();
}

void GameRoomView::OpenAskedFor(const std::string& btn) {
    // The rattle and the games are chosen from a list first, and the cloud stays until they are.
    if (btn == buttons::kRattle) {
        OfferRattles();
    } else if (btn == buttons::kGames) {
        SayWhichGame();
        ShowList(true, kGames);
    } else {
        HideCloud();
        if (btn == buttons::kClothes) OpenClothes();
        if (btn == buttons::kSharmanka) OpenMusicBox();
        if (btn == buttons::kGiftBox) OpenGiftBox();
    }
}

void GameRoomView::SayWhichGame() const {
    const auto game = std::ranges::find(kListedGames, next, &ListedGame::toy);
    if (game != std::end(kListedGames)) MyUtils::PlaySound(game->voice);
}

// A game of the list other than the step's gets a sulk, without the voice of a wrong button.
void GameRoomView::CampaignGame(const std::string& name) {
    if (name != next) {
        UnlockLeft();
        if (_selectedBaby->NameCurrentAnim() != kFail) Sulk();
        return;
    }
    if (PanelToy* toy = ListedToy(name)) {
        OpenPanelToy(*toy);
        HideCloud();
        ShowList(false, kPictures);
    } else {
        ShowList(true, kPictures);
        Idle();
    }
    LockLeft();
}

void GameRoomView::CampaignPicture(int number) {
    LockLeft();
    HideCloud();
    ShowList(false, kPictures);
    OpenPuzzle(number);
}

void GameRoomView::CampaignListClosed() {
    UnlockLeft();
    // Not by the step's number: it stays at the rattle's for a moment after the rattle's end, and a list closed then
    // would bring the rattle back into the music box's step.
    if (next == "Rattle") OpenRattle();
}

void GameRoomView::CampaignListLeft() {
    UnlockLeft();
    if (CurentBtn == buttons::kGames || CurentBtn == buttons::kRattle) Left().OffChooseAll();
}

}  // namespace nursery::gameroom::older
