#pragma once

#include "game/rooms/bedroom/bedtime_music.h"
#include "game/state/panels/indicator_panel.h"
#include "game/state/room/room_controller.h"

namespace nursery::bedroom {

/// Paces a visit to the bedroom. A night visit begins in the dark and wakes the baby; a day visit ends with the light
/// going out. Each minigame adds its share to the vivacity indicator.
class BedroomController final : public RoomController {
public:
    static constexpr float kFanfareVolume = 0.5f;

    static inline Ref<BedroomController> instance;

    BedroomController() : RoomController(Scenes::Bedroom) {}

    // Set by the scene.
    Ref<nursery::Slider> Slider;
    Ref<IndicatorPanel> _progressBar;
    Minigames _dayMinigameSequence;
    Minigames _nightMinigameSequence;

    Season season = Season::Night;

    /// One minigame's share of the indicator, in whole percent. The shares of a visit add up to at least 100.
    float DynamicPercent() const;

private:
    void Wake() override;
    void Start() override { StartRoutine(BeginVisit()); }
    void OnDestroy() override;

    const VisitRows& Rows() const override;
    Routine StartNextMinigame() override;
    TasksNames FinishedTask(Babyes baby) const override;
    bool IsRowPlayed() const override;
    void MinigameBeginHandler(BaseMiniGame& begunMinigame) override;

    bool IsNight() const { return season != Season::Day; }
    Routine BeginVisit();
    void CountMinigames();
    void TellDayTime() const;
    void PutBabyToBed() const;

    static int MuchMinigamesWithFillingSatiety_Night(bool withFilling);
    static int MuchMinigamesWithFillingSatiety_Day(bool withFilling);

    /// The indicator's steps in this visit.
    int _muchGamesSatiety_Night = 0;
    int _muchGamesSatiety_Day = 0;
    /// The entries of the row before its finale.
    int _muchAllGames_Night = 0;
    int _muchAllGames_Day = 0;
    BedtimeMusic _music;
};

}  // namespace nursery::bedroom
