#pragma once

#include "game/rooms/bedroom/bed_room_person.h"
#include "game/rooms/bedroom/blankets/blanket_skin.h"
#include "game/rooms/bedroom/day_time_handler.h"
#include "game/state/minigames/base_mini_game.h"
#include "game/state/panels/item_selection_panel.h"

namespace nursery::bedroom {

/// The child tries blankets on the baby and closes the panel when content. The baby keeps the last one for the night.
class BlanketSelectionMinigame final : public BaseMiniGame, public IDayTimeHandler {
public:
    static inline Ref<BlanketSelectionMinigame> Instance;

    // Set by the scene.
    Ref<ItemSelectionPanel> _blanketSelectionPanel;
    Ref<SceneObject> _slectionTutorial;
    Ref<SpriteRenderer> _blanketRenderer;
    BlanketSkins _availableSkins;
    Clips _blanketReaction{"1_Sipping", "1_Idle"};

    void Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) override;
    void SetDayTime(Season dayTime) override { _dayTime = dayTime; }
    void SetStartGameplay(bool isGameAlreadyFinished) override;
    void BeginMinigameSelection() override;
    void ShowMinigame() override;

    void SelectBlanketSkinHandler(int skinIndex);
    void EndGame() { ReportFinished(); }

private:
    static constexpr int kNoSkin = -1;

    void Wake() override { Instance = this; }
    void CoverBaby();
    void Flutter() const;

    int _currentSkinIndex = kNoSkin;
    bool _isBlanketShown = false;
    Season _dayTime = Season::Day;
};

}  // namespace nursery::bedroom
