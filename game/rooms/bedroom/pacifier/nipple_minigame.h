#pragma once

#include "game/rooms/bedroom/bed_room_person.h"
#include "game/rooms/bedroom/day_time_handler.h"
#include "game/state/minigames/base_mini_game.h"
#include "game/state/panels/item_selection_panel.h"

namespace nursery::bedroom {

/// The baby sucks the pacifier that the child picks while the indicator fills, and swaps it for any other that is
/// picked meanwhile. It also follows a mosquito bite, which it cures.
class NippleMinigame final : public BaseMiniGame, public IDayTimeHandler {
public:
    static inline Ref<NippleMinigame> Instance;

    // Set by the scene.
    Ref<ItemSelectionPanel> _nippleSelectionPanel;
    Ref<SceneObject> _slectionTutorial;
    Clips _nippleSuckAnimations{"1_Niple2", "1_Niple"};
    float _nippleTakeAnimDuration = 0.6f;
    float _throwAnimationDuration = 1.635f;

    void Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) override;
    void SetDayTime(Season dayTime) override { _dayTime = dayTime; }
    void BeginMinigameSelection() override;
    void ShowMinigame() override;

    void SelectNippleSkinHandler(int skinIndex);
    void EndNippleGame();

private:
    static constexpr int kNoNipple = -1;

    void Wake() override { Instance = this; }
    Routine TakeNipple(int skinIndex);
    void FillIndicator();
    void NightFinishingAnimations() const;
    void DayFinishingAnimations() const;

    Ref<BedRoomPerson> _bedRoomPerson;
    Season _dayTime = Season::Day;
    int _selectedNippleIndex = kNoNipple;
    bool _allowNippleSelection = false;
    // In this turn.
    bool _hasOpenedPanel = false;
    bool _isGameShown = false;
    bool _hasStartedFill = false;
};

}  // namespace nursery::bedroom
