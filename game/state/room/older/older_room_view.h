#pragma once

#include <string>
#include <vector>

#include "framework/services/audio/audio_controller.h"
#include "game/state/minigames/random_game_action.h"
#include "game/state/panels/older/left_panel.h"
#include "game/state/panels/older/right_panel.h"
#include "game/state/record/progress.h"

namespace nursery {

/// Base of the one component that runs an older room. It listens to the panels while it is active, and has the moves
/// that the rooms' scripts share. `AddOlderView` makes one with its panels.
class OlderRoomView : public Component, public IRightPanelView {
public:
    /// The right panel's tick. Set by the scene.
    Ref<SceneObject> btnClose;

    /// The mode that the room was entered in.
    TypeGame typeGame = TypeGame::Campaign;
    RandomGameAction RandomGameA;

    /// Moves on: to the script's next step in the campaign, otherwise to a free choice. Also called when free play
    /// runs out. A room whose steps tell the modes apart themselves takes this over.
    virtual void NextStepGame();
    void ScailingCloseButton(bool isScale) override;
    /// An activity is over: the script's next step in the campaign, or free play's next choice after `freePlayPause`.
    void ActivityDone(float freePlayPause);

    bool IsCampaign() const { return typeGame == TypeGame::Campaign; }
    bool IsFreePlay() const { return typeGame == TypeGame::Random; }

    static LeftPanel& Left() { return *LeftPanel::instance; }
    static RightPanel& Right() { return *RightPanel::instance; }
    /// Whether a left button is held as chosen.
    static bool IsLeftPressed() { return Left().Buttonpressed.IsPressed; }
    static void LockLeft() { Left().BlockButton("0"); }
    static void UnlockLeft() { Left().BlockButton("-1"); }
    static void ShowList(bool isShown, const std::string& list) { RightPanel::OnShowRightPanel().Raise(isShown, list); }
    static void ShowCloud(const std::string& picture);
    static void HideCloud();

protected:
    /// Between the start and the first step, so that every panel has started.
    static constexpr int kFramesForPanelsToStart = 3;
    /// Free play goes on this long after a list has slid shut.
    static constexpr float kListSlideSeconds = 0.3f;
    /// Between two steps of a script, for a room whose scene has its switch for trying the script out on.
    static constexpr float kTestStepPause = 0.2f;

    explicit OlderRoomView(Scenes scene) : _scene(scene) {}

    // An override calls these. Waking ends a timed event and notes the scene and the mode.
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The script's next step, where `NextStepGame` has not been taken over.
    virtual void NextStepCampaign() {}
    /// Free play's next step: every activity is offered again.
    virtual void RandomNextStep() { OfferEveryActivity(); }

    virtual void OnBtnLeftPanelClick(const std::string& btn) = 0;
    virtual void OnBtnRightPanelItemClick(const std::string& type, const std::string& name) = 0;
    /// The right panel was closed after a choice, or without one.
    virtual void CloseRightPanel() = 0;
    virtual void OnClosePanelNoChoseItem() = 0;

    /// Stores `step` as the place where an interrupted visit resumes, counts it up, and answers what it was.
    static int TakeStep(int& step);
    /// Says `voice`, and after it `reminder` unless a left button has been chosen by then.
    void Prompt(const std::string& voice, const std::string& reminder = {});
    /// Says "not that one", unless it is still saying so.
    void SayWrongChoice(StreamGroup group);
    /// Free play: unlocks the left buttons and makes them swell.
    static void OfferEveryActivity();
    /// Free play's action for a button that only opens a list: opens it until the next activity is asked for, or
    /// closes it if the button has been let go.
    void BrowseList(const std::string& list);
    /// Free play, when a list has closed without a choice: what was asked for meanwhile is dropped, and play goes on.
    void DropFreeChoice();

    /// Books the task for the chosen baby and returns to the hub, unless the child is leaving already.
    static void ReturnWithTask(TasksNames task);
    /// The end of a script: `ReturnWithTask` for a visit from the hub. Otherwise it locks the left panel, says the
    /// voices in turn, and shows the campaign's next room in the cloud and, a second later, on the top panel.
    void FinishVisit(TasksNames task, const std::vector<std::string>& voices);
    static void ShowNextRoomInCloud();
    static void OfferNextRoom();

private:
    void AnimScaling();

    Scenes _scene;
    Vec2 vecCurrentBtnCloseScale{1};
    /// The last "not that one".
    std::string tmpSound;
};

}  // namespace nursery
