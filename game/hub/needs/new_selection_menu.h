#pragma once

#include "game/hub/needs/baby_select_menu.h"
#include "game/state/coins/video_for_2x_panel.h"

namespace nursery::hub {

/// Begins each visit to the house: pays for a need that was served, and settles who has a need this time.
class NewSelectionMenu final : public Component {
public:
    using BabyList = std::vector<Ref<BabySelectMenu>>;

    /// When the needs are settled.
    static inline Event<> OnCompleteLevel;
    /// Never raised.
    static inline Event<> OnSkipLevel;

    // Set by the scene.
    int _minCharactersWithTask = 1;
    BabyList _babies;
    Ref<nursery::VideoFor2xPanel> _videoFor2XPanel;

    void VideoFor2xPanel() { _videoFor2XPanel->EnablePanel(); }

    static NeedsInCloud FindNeedInCloud(Task task);

private:
    void Start() override;

    /// Whether there was one. That baby is left out of this visit's needs.
    bool CheckNeedSatisfied();
    void CheckCurrentTasks();
    void ResetTask();
    void GenerateRandomTask();
    void IntCloud();

    BabyList _babiesWithTask;
    BabyList _babiesWithoutTask;
    Ref<BabySelectMenu> _babyNeedSatisfiedComplete;
    /// A baby came back with its need carried out, so its reward is due.
    bool _score = false;
    int _countCharacterWithTask = 0;
};

}  // namespace nursery::hub
