/*
 * Leads a visit to the game room from one toy to the next. Wake prepares the lists and the shuffle
 * bag, and BeginVisit restores the visit before starting the first toy. StartNextMinigame asks
 * NextMinigame for a toy, starts it and counts it, and that count is what brings the finale. The
 * static gauge calls reach the room through the instance that Wake sets.
 */
#include "game/rooms/gameroom/gameroom_controller.h"

#include "engine/core/log.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/gameroom/gameroom_rows.h"
#include "game/state/campaign/game_manager.h"
#include "game/state/record/progress.h"
#include "game/state/utils/my_utils.h"

namespace nursery::gameroom {

void GameRoomController::Wake() {
    instance = this;
    _dragAndDropGemesSelectionPanel->Initialize(true);
    _availableMinigames = _sequenceReadyMinigames = _miniGamesQueue;
    RoomController::Wake();
    // The bag is filled from the whole queue, finale included.
    _randomizedMinigames = RandomList<Ref<BaseMiniGame>>(_miniGamesQueue);
    indicProgressMinigame->SetActive(false);
}

const VisitRows& GameRoomController::Rows() const {
    return arrGameRoomSequence();
}

void GameRoomController::ShowProgress() const {
    ProgressSlider().SetValue(0);
    indicProgressMinigame->SetActive(true);
}

void GameRoomController::ShowGauge() {
    if (instance) instance->ShowProgress();
}

void GameRoomController::HideGauge() {
    if (instance) instance->HideProgress();
}

void GameRoomController::FillGauge(float share) {
    if (!instance) return;
    Slider& progress = instance->ProgressSlider();
    // The slider itself holds the running total, so four shares of 0.25 after ShowProgress fill
    // it.
    progress.SetValue(progress.Value() + share);
}

Routine GameRoomController::BeginVisit() {
    ResumeVisit();
    InitalizeMinigames();
    InitializeWishCloud();
    CheckCompletedMinigames();
    co_await NextFrame();
    StartRoutine(StartNextMinigame());
}

Routine GameRoomController::StartNextMinigame() {
    SaveResumePoint();
    co_await Seconds(kBreath);
    _selectedBaby->PlayIdleSequence(kBreath);
    GameManager::instance().SetCampaignGame(_currentGameIndex);

    // Picked before the test below, because NextMinigame may set _currentGameIndex to the finale.
    BaseMiniGame& next = NextMinigame();
    if (_currentGameIndex == kFinale) {
        Log::Info("Finish Level");
        Celebrate();
        MyUtils::StartTimer(0, Bind(next, &BaseMiniGame::BeginMinigameSelection));
    } else {
        next.BeginMinigameSelection();
    }
    // The row moves on as the toy begins, without waiting for it to be won.
    if (!next.IsSetlectable()) Rows().Advance();
    ++_counterForGameIndex;
}

BaseMiniGame& GameRoomController::NextMinigame() {
    // Free play may never draw the finale; the row's end brings it all the same.
    if (_counterForGameIndex >= kEntries) {
        _currentGameIndex = kFinale;
        return *_miniGamesQueue.at(kFinale);
    }
    // Called in free play as well, where its toy is passed over for one from the bag, because the
    // table's entry still decides the celebration.
    BaseMiniGame& listed = ProtectionArrayLengthOutside();
    return typeGame == TypeGame::Campaign ? listed : *_randomizedMinigames.Get();
}

// The callback runs after kWinSeconds by the timer, whatever the confetti is doing.
void GameRoomController::PlayWinEffect(Action onEffectEnd) {
    AudioController::PlaySound("tadam6");
    _confetti->SetActive(true);
    MyUtils::StartTimer(kWinSeconds, std::move(onEffectEnd));
}

}  // namespace nursery::gameroom
