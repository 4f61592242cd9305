#pragma once

#include "engine/ui/controls/slider.h"
#include "framework/core/lists/random_list.h"
#include "game/state/panels/item_selection_panel.h"
#include "game/state/room/room_controller.h"

namespace nursery::gameroom {

/// Plays one row of the room's table a visit, on the baby that the child brought. Each won toy is cheered with
/// confetti; the row's last entry is the finale, which pays and goes home. In free play the toys come from a shuffle
/// bag instead, and the table only says when to celebrate.
class GameRoomController final : public RoomController {
public:
    static inline Ref<GameRoomController> instance;

    /// Between one toy and the next.
    static constexpr float kBreath = 0.4f;
    static constexpr float kWinSeconds = 1;

    GameRoomController() : RoomController(Scenes::GameRoom) {}

    // Set by the scene.
    /// The room's seven toys and then the finale, in the order that the table's values index. The steps that every
    /// room shares take both their lists from it when the controller wakes.
    Minigames _miniGamesQueue;
    /// The games panel, which the tower, the pyramid and the puzzle share. Only prepared here.
    Ref<ItemSelectionPanel> _dragAndDropGemesSelectionPanel;
    /// Shown at each won toy; it switches itself off.
    Ref<SceneObject> _confetti;

    /// The gauge that the music box and the rattles show, fill and hide.
    Slider& ProgressSlider() const { return indicProgressMinigame->Get<Slider>(); }
    /// Shows the gauge, empty.
    void ShowProgress() const;
    void HideProgress() const { indicProgressMinigame->SetActive(false); }

    // The toys' gauge, if the room has one. The older room runs the same toys without this controller, and so without
    // a gauge: there these do nothing.
    static void ShowGauge();
    static void HideGauge();
    /// Adds `share` of the whole to it.
    static void FillGauge(float share);

private:
    void Wake() override;
    void Start() override { StartRoutine(BeginVisit()); }

    const VisitRows& Rows() const override;
    Routine StartNextMinigame() override;
    TasksNames FinishedTask(Babyes) const override { return TasksNames::TG_To_play; }
    void PlayWinEffect(Action onEffectEnd) override;

    Routine BeginVisit();
    /// The table's next entry decides the celebration; the campaign also takes its minigame from it.
    BaseMiniGame& NextMinigame();

    RandomList<Ref<BaseMiniGame>> _randomizedMinigames;
};

}  // namespace nursery::gameroom
