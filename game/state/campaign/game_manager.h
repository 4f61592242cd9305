#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/services/scenes/scenes.h"
#include "game/state/record/babyes.h"
#include "game/state/record/game_enums.h"

namespace nursery {

/// Keeps the campaign: which of its seven steps is played and which room serves it. It mirrors its steps into the save
/// record. A step that does not exist counts as step 0.
class GameManager final : public Component {
public:
    struct OrderCampaignItem {
        int step = -1;
        Scenes scena = Scenes::None;
        Season season = Season::Night;
        std::vector<std::string> games;
    };

    /// Made on first use, with the saved steps, and kept across scenes.
    static GameManager& instance();
    /// The next use makes a new one.
    void Delete();

    std::vector<OrderCampaignItem> CampaignItems;
    TypeGame typeGame = TypeGame::Campaign;
    int CurentCampaignStep = 0;
    /// How far the room's scripted run has got.
    int CurentCampaignStepOnScene = 0;

    /// Goes to that step's room. This is how the hubs start one.
    void StartGame(int stepGame);
    /// For the bedroom, goes there by day or by night; for any other scene, to the room of the current step.
    void StartGame(Scenes scena, Season season);
    /// Sets the mode and goes to the scene or the campaign's room. The first call in a saved game ERASES that game.
    void StartGame(TypeGame mode, Scenes scene);
    /// Goes to the room of the current step.
    void StartGameCampaign() const;

    const OrderCampaignItem& CampaignItem() const { return ItemOf(CurentCampaignStep); }
    /// The room of the step after the current one; after the last, the first.
    Scenes NextScenesCampaign() const { return ItemOf(CampaignItem().step + 1).scena; }

    void UpCampaignStep() { SetStep(CampaignItem().step + 1); }
    void SetCampaignGame(int game);
    /// Back to step 0 and to the baby's plain clothes.
    void ResetCampaign();

private:
    void Init();
    void SetStep(int step);
    const OrderCampaignItem& ItemOf(int step) const;

    static inline Ref<GameManager> _instance;
};

}  // namespace nursery
