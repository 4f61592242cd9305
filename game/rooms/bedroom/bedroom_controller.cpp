/*
 * Paces the visit from its opening to its finale. `Wake` fixes the time of day, which selects the
 * minigames, the rows and the counts used from then on. `BeginVisit` counts the steps, resumes a
 * visit that was left, and starts the first minigame. From there `StartNextMinigame` saves the
 * place, begins one minigame per call and moves on to the next row when the finale comes.
 */
#include "game/rooms/bedroom/bedroom_controller.h"

#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/bedroom/bedroom_rows.h"
#include "game/rooms/bedroom/day_time_handler.h"
#include "game/rooms/bedroom/slumber.h"
#include "game/state/campaign/game_manager.h"
#include "game/state/clouds/wish_cloud.h"
#include "game/state/record/progress.h"
#include "game/state/utils/my_utils.h"

namespace nursery::bedroom {
namespace {

/// A little over 100, so that shares which are rounded down still fill the indicator.
constexpr int kWholeVisitPercent = 103;
constexpr float kWishDelay = 1;
/// It shows itself when its turn comes.
constexpr std::size_t kHiddenAtStart = 7;

}  // namespace

float BedroomController::DynamicPercent() const {
    const int steps = IsNight() ? _muchGamesSatiety_Night : _muchGamesSatiety_Day;
    // The division drops the remainder. Six steps get 17 percent each, 102 in all, where a total
    // of 100 would give them 16 and stop at 96. Before the steps are counted the share is 0.
    return static_cast<float>(steps > 0 ? kWholeVisitPercent / steps : 0);
}

void BedroomController::Wake() {
    instance = this;
    RoomController::Wake();
    // The record is changed to the next visit's season just below, so code that needs this visit's
    // must read `season`.
    season = GameManager::instance().CampaignItem().season;
    _sequenceReadyMinigames = IsNight() ? _nightMinigameSequence : _dayMinigameSequence;
    Progress::game().season = IsNight() ? Season::Day : Season::Night;  // What it will be after this visit.
    _progressBar->SetDaytimeIcons(season);

    _music.Start();
    Input::SetMultiTouch(false);
}

void BedroomController::OnDestroy() {
    _music.Stop();
}

Routine BedroomController::BeginVisit() {
    // `DynamicPercent` and `IsRowPlayed` both read these counts, so they have to be there before
    // any minigame begins.
    CountMinigames();
    ResumeVisit();
    InitalizeMinigames();
    TellDayTime();
    InitializeWishCloud();
    co_await NextFrame();

    CheckCompletedMinigames();
    PutBabyToBed();
    // At index 0 the indicator starts empty, whatever value an earlier visit left in the record.
    Slider->SetValue(_currentGameIndex == 0 ? 0 : Progress::game().IndicatorVivacity);
    _progressBar->season = season;
    StartRoutine(StartNextMinigame());
    _availableMinigames.at(kHiddenAtStart)->object().SetActive(false);
}

// Fills only the pair for this time of day. The other pair stays 0, which is why its readers ask
// `IsNight` too.
void BedroomController::CountMinigames() {
    if (IsNight()) {
        _muchGamesSatiety_Night = MuchMinigamesWithFillingSatiety_Night(true);
        _muchAllGames_Night = MuchMinigamesWithFillingSatiety_Night(false);
    } else {
        _muchGamesSatiety_Day = MuchMinigamesWithFillingSatiety_Day(true);
        _muchAllGames_Day = MuchMinigamesWithFillingSatiety_Day(false);
    }
}

int BedroomController::MuchMinigamesWithFillingSatiety_Night(bool withFilling) {
    using namespace night;
    // The blanket that follows the lamp fills a step of its own.
    return arrBedroomNightSequences().Count({kLamp, kPacifier, kMobile, kMusicBox}) + (withFilling ? 1 : 0);
}

int BedroomController::MuchMinigamesWithFillingSatiety_Day(bool withFilling) {
    using namespace day;
    const int filling = arrBedroomDaySequences().Count({kPacifier, kBlanket, kMobile, kLulling, kMusicBox});
    // Every row has the lamp, which fills a step. A mosquito that is caught fills none.
    return filling + (withFilling ? 1 : arrBedroomDaySequences().Count({kMosquito, kLamp}));
}

void BedroomController::TellDayTime() const {
    for (const auto& minigame : _availableMinigames) {
        // Minigames that are the same by day and by night have no handler and are skipped.
        if (auto* handler = minigame->Find<IDayTimeHandler>()) handler->SetDayTime(season);
    }
}

void BedroomController::PutBabyToBed() const {
    // Only a night visit at its start finds the baby asleep. A resumed night goes straight to the
    // idle clips, as a day does.
    if (IsNight() && _currentGameIndex == 0) {
        StartSlumber();
        _selectedBaby->AddAnim("1_Sleep", true, true);
    } else {
        _selectedBaby->PlayIdleSequence(0);
    }
}

Routine BedroomController::StartNextMinigame() {
    // Saved before the wait, so the place is already kept if the child leaves during it.
    SaveResumePoint();
    co_await NextFrame();

    BaseMiniGame& next = ProtectionArrayLengthOutside();
    if (IsNight() && _currentGameIndex == night::kFinale) {  // By day the lamp celebrates.
        Celebrate(kFanfareVolume);
        MyUtils::StartTimer(kCelebrationSeconds, Bind(next, &BaseMiniGame::BeginMinigameSelection));
    } else {
        next.BeginMinigameSelection();
    }
    // Asked before the counter goes up. With four entries ahead of the finale, the counter is 0 to
    // 3 for those and 4 for the finale, so the row advances as the finale begins and not one
    // minigame early.
    if (IsRowPlayed()) Rows().Advance();
    ++_counterForGameIndex;
}

const VisitRows& BedroomController::Rows() const {
    return IsNight() ? arrBedroomNightSequences() : arrBedroomDaySequences();
}

bool BedroomController::IsRowPlayed() const {
    return _counterForGameIndex >= (IsNight() ? _muchAllGames_Night : _muchAllGames_Day);
}

TasksNames BedroomController::FinishedTask(Babyes) const {
    return IsNight() ? TasksNames::TG_To_wake : TasksNames::TG_Put_to_sleep;
}

void BedroomController::MinigameBeginHandler(BaseMiniGame& begunMinigame) {
    // The lambda holds the minigame by reference, so it must still exist when the delay is over.
    // The qualified name calls the base version; a plain call would come back to this override and
    // only schedule itself again.
    Tween::DelayedCall(kWishDelay,
                       Bind(this, [this, &begunMinigame] { RoomController::MinigameBeginHandler(begunMinigame); }));
}

}  // namespace nursery::bedroom
