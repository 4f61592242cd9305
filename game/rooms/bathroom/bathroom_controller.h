#pragma once

#include "game/state/panels/item_selection_panel.h"
#include "game/state/room/room_controller.h"

namespace nursery::bathroom {

/// Leads one bath: a row of two to four minigames and then the towel, which hands the baby on to the diaper table.
/// The bath has no finale of its own and is paid for there.
class BathroomController final : public RoomController {
public:
    /// Empty in the older bathroom, which uses the same minigames.
    static inline Ref<BathroomController> instance;

    BathroomController() : RoomController(Scenes::BathsRoom) {}

    /// Set by the scene: the panel in which the toys and the pistol list themselves.
    Ref<ItemSelectionPanel> _bathroomGamesSelectionPanel;

    /// From the moment the pistol waits in that panel until the toys show.
    bool isPistol = false;

    // The bath leaves its start buttons alone: one that is pressed out of turn is a wrong choice.
    void AllowMinigameSelection() {}
    void ForbidMinigameselection() {}

private:
    void Wake() override;
    void Start() override;
    Routine BeginVisit();

    const VisitRows& Rows() const override;
    Routine StartNextMinigame() override;
    TasksNames FinishedTask(Babyes baby) const override;

    bool _isFirstStep = true;
};

}  // namespace nursery::bathroom
