// The older kitchen's steps: the campaign's script, and what free play offers next.

#include "framework/services/audio/audio_controller.h"
#include "game/rooms/common/napkin/salfetka_move.h"
#include "game/rooms/kitchen/older/kitchen_script.h"
#include "game/rooms/kitchen/older/kitchen_view.h"
#include "game/state/utils/my_utils.h"

namespace nursery::kitchen {
namespace {

/// Between two steps, for the baby to finish what it is doing.
constexpr float kStepPause = 2;

}  // namespace

void KitchenView::NextStepCampaign() {
    if (firstGame) {
        NextStepFirstGame();
    } else {
        SecondStepGame();
    }
}

void KitchenView::NextStepFirstGame() {
    PauseBeforeStep();
}

void KitchenView::SecondStepGame() {
    PauseBeforeStep();
}

void KitchenView::PauseBeforeStep() {
    LockLeft();
    Left().OffChooseAll();
    MyUtils::StartTimer(test ? kTestStepPause : kStepPause, Bind(this, &KitchenView::StepBody));
}

void KitchenView::StepBody() {
    UnlockLeft();
    IsAndry = true;
    timeCurrent = 0;
    if (IsNapkinDue()) {
        MyUtils::PlaySound("tg-78");
        StartNapkin();
        return;
    }
    // A drink that was not this row's own has been wiped off: the row goes on where it was.
    if (std::exchange(_isRepeatDrink, false)) {
        if (_mosquitoRowEnd != StepGame) RepeatRow(StepGame - 1);
        return;
    }
    // Only the insect ends its row, however the child fills the time.
    if (_mosquitoRowEnd == StepGame) {
        IsAndry = false;
        return;
    }
    RunRow(TakeStep(StepGame));
}

void KitchenView::RandomNextStep() {
    if (IsNapkinDue()) {
        StartNapkin();
        return;
    }
    OfferEveryActivity();
}

bool KitchenView::IsNapkinDue() const {
    // A cooking given up leaves the napkin due with nothing to wipe, which would leave the child stuck.
    return IsSalfetka && Baby().gam->object().IsActiveSelf();
}

void KitchenView::StartNapkin() {
    IsAndry = false;
    LockLeft();
    ShowCloud("Napkin");
    SalfetkaMove::instanse->StartWork();
    IsSalfetka = false;
}

const Row* KitchenView::RowAt(int row) const {
    const auto& rows = RunOf(firstGame).rows;
    return row >= 0 && row < std::ssize(rows) ? &rows[static_cast<std::size_t>(row)] : nullptr;
}

void KitchenView::RunRow(int row) {
    const Row* step = RowAt(row);
    if (!step) return;
    switch (step->kind) {
        case RowKind::Bib: BibVoices(); return;
        case RowKind::Prompt:
            Prompt(step->voice, step->reminder);
            RepeatRow(row);
            return;
        case RowKind::Mosquito:
            IsAndry = false;
            _mosquitoRowEnd = StepGame;
            moskito->StartMosquito();
            return;
        case RowKind::Finish: {
            const Run& run = RunOf(firstGame);
            FinishVisit(run.task, run.finishVoices);
            return;
        }
    }
}

void KitchenView::RepeatRow(int row) {
    const Row& step = RunOf(firstGame).rows.at(static_cast<std::size_t>(row));
    if (step.kind != RowKind::Prompt) return;
    next = step.button;
    ShowCloud(next);
}

bool KitchenView::IsRowOf(const std::string& button) const {
    const Row* step = RowAt(StepGame - 1);
    return step && step->kind == RowKind::Prompt && step->button == button;
}

void KitchenView::MosquitoGone() {
    if (_mosquitoRowEnd != StepGame) return;
    _mosquitoRowEnd = -1;
    NextStepGame();
}

// The bib's row.

void KitchenView::BibVoices() {
    lastSound = "tg-7";
    t = AudioController::PlaySound(lastSound, StreamGroup::VOICE).TimeLeft();
    ShowCloud(kBib);
    next = kBib;
    MyUtils::StartTimer(t, Bind(this, &KitchenView::AfterFirstBibVoice));
}

void KitchenView::AfterFirstBibVoice() {
    // Asks again, or, once the list is open, says what to do with it.
    if (!IsLeftPressed()) {
        lastSound = "tg-8";
        AudioController::PlaySound(lastSound, StreamGroup::VOICE);
        return;
    }
    lastSound = "tg-9";
    const float left = AudioController::PlaySound(lastSound, StreamGroup::VOICE).TimeLeft();
    MyUtils::StartTimer(left, Bind(this, [this] { lastSound.clear(); }));
}

}  // namespace nursery::kitchen
