/*
 * Runs the flow that the older rooms share. Panel events and the end of a free-play activity
 * arrive through the handlers bound in OnEnable, and NextStepGame sends them on to the campaign
 * script or to a free choice. Steps, prompts and the end of a visit are helpers that a derived
 * room calls from its script. The mode is copied from the record on waking, so a later change
 * there does not switch a visit under way.
 */
#include "game/state/room/older/older_room_view.h"

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "framework/services/scenes/scene_loader.h"
#include "game/state/campaign/game_manager.h"
#include "game/state/campaign/push_in_time.h"
#include "game/state/clouds/cloud.h"
#include "game/state/panels/older/top_panel.h"
#include "game/state/utils/my_utils.h"

namespace nursery {
namespace {

constexpr float kPulsePeriod = 1;
constexpr float kPulseScale = 1.1f;
constexpr float kNoChoiceSeconds = 0.1f;
constexpr float kNextRoomDelay = 1;
constexpr const char* kWrongChoiceVoices[]{"tg-118", "tg-119"};

}  // namespace

void OlderRoomView::Wake() {
    GameRecord& game = Progress::game();
    if (game.isActivePettoro) PushInTime::instance().EndEvent();
    game.CurentScene = _scene;
    typeGame = game.typeGame;
    // Kept as the resting size that each pulse starts from and returns to.
    vecCurrentBtnCloseScale = btnClose->transform().LocalScale();
}

void OlderRoomView::OnEnable() {
    LeftPanel::BtnLeftPanelClick() += Bind(this, &OlderRoomView::OnBtnLeftPanelClick);
    RightPanel::OnBtnOfTypeClick() += Bind(this, &OlderRoomView::OnBtnRightPanelItemClick);
    RightPanel::OnClosePanel() += Bind(this, &OlderRoomView::CloseRightPanel);
    RightPanel::OnClosePanelNoChoseItem() += Bind(this, &OlderRoomView::OnClosePanelNoChoseItem);
    RandomGameA.EndAllGame += Bind(this, &OlderRoomView::NextStepGame);
}

// Must mirror OnEnable line by line: the panel events are static and outlive this view, so a
// binding left behind would still be called.
void OlderRoomView::OnDisable() {
    LeftPanel::BtnLeftPanelClick() -= Bind(this, &OlderRoomView::OnBtnLeftPanelClick);
    RightPanel::OnBtnOfTypeClick() -= Bind(this, &OlderRoomView::OnBtnRightPanelItemClick);
    RightPanel::OnClosePanel() -= Bind(this, &OlderRoomView::CloseRightPanel);
    RightPanel::OnClosePanelNoChoseItem() -= Bind(this, &OlderRoomView::OnClosePanelNoChoseItem);
    RandomGameA.EndAllGame -= Bind(this, &OlderRoomView::NextStepGame);
}

void OlderRoomView::NextStepGame() {
    if (IsCampaign()) {
        NextStepCampaign();
    } else {
        RandomNextStep();
    }
}

// Does nothing in a mode that is neither the campaign nor free play, whereas NextStepGame treats
// every mode but the campaign as free.
void OlderRoomView::ActivityDone(float freePlayPause) {
    if (IsCampaign()) {
        NextStepGame();
    } else if (IsFreePlay()) {
        RandomGameA.EndMiniGame(freePlayPause);
    }
}

void OlderRoomView::ScailingCloseButton(bool isScale) {
    // Cancelled first in either case, so that repeated calls do not stack several pulses. A pulse
    // already begun is left to run back to the resting size.
    CancelInvoke(&OlderRoomView::AnimScaling);
    if (isScale) InvokeRepeating(&OlderRoomView::AnimScaling, 0, kPulsePeriod);
}

// Grows to 1.1 times the resting size in half a second and shrinks back in the next half, so one
// pulse ends as the next is due. Both targets come from the stored scale, so the size does not
// creep up.
void OlderRoomView::AnimScaling() {
    Transform& tick = btnClose->transform();
    Tween::Sequence()
        .Append(Tween::Scale(tick, vecCurrentBtnCloseScale * kPulseScale, kPulsePeriod / 2))
        .Append(Tween::Scale(tick, vecCurrentBtnCloseScale, kPulsePeriod / 2));
}

void OlderRoomView::ShowCloud(const std::string& picture) {
    Cloud::ShowCloud().Raise(true, picture);
}

void OlderRoomView::HideCloud() {
    Cloud::ShowCloud().Raise(false, "");
}

// With step at 3, it stores 3, returns 3 and leaves step at 4. A visit broken off during that step
// therefore resumes with it, not after it.
int OlderRoomView::TakeStep(int& step) {
    GameManager::instance().SetCampaignGame(step);
    return step++;
}

void OlderRoomView::Prompt(const std::string& voice, const std::string& reminder) {
    // Holds its own copy of the reminder, because it runs after Prompt has returned. The button is
    // checked then, not when the voice starts.
    const auto remind = [reminder] {
        if (!reminder.empty() && !IsLeftPressed()) MyUtils::PlaySound(reminder);
    };
    MyUtils::PlaySound(voice, Bind(this, remind));
}

void OlderRoomView::SayWrongChoice(StreamGroup group) {
    // Either voice still playing blocks both, so quick wrong choices do not talk over each other.
    if (!tmpSound.empty() && AudioController::IsSoundPlaying(tmpSound)) return;
    tmpSound = Random::Pick(kWrongChoiceVoices);
    AudioController::PlaySound(tmpSound, group);
}

void OlderRoomView::OfferEveryActivity() {
    UnlockLeft();
    Left().BlickButton();
}

void OlderRoomView::BrowseList(const std::string& list) {
    // The button's state doubles as the shown flag: a released button closes the list, and no end
    // action is set.
    ShowList(IsLeftPressed(), list);
    if (!IsLeftPressed()) return;
    RandomGameA.EndGameAction = Bind(this, [this] {
        Right().ShowRightPanel(false);
        // Waits for the list to slide shut before play goes on.
        RandomGameA.EndMiniGame(kListSlideSeconds);
    });
}

void OlderRoomView::DropFreeChoice() {
    RandomGameA.NextGameAction = nullptr;
    RandomGameA.EndMiniGame(kNoChoiceSeconds);
}

void OlderRoomView::ReturnWithTask(TasksNames task) {
    // Keeps a second call during the change of scene from booking the task again.
    if (SceneLoader::IsLoadingLevel()) return;
    Progress::game().FinishTypeOfTask_AddScore(Progress::game().ChosenBaby(), task);
    MyUtils::NextScene(Scenes::NewSelectionMenu);
}

void OlderRoomView::FinishVisit(TasksNames task, const std::vector<std::string>& voices) {
    // A visit from the hub ends here, without the voices or the next room.
    if (Progress::game().isChooseMenuMode) {
        ReturnWithTask(task);
        return;
    }
    LockLeft();
    AudioController::PlaySound(voices, StreamGroup::VOICE);
    ShowNextRoomInCloud();
    Invoke([] { OfferNextRoom(); }, kNextRoomDelay);
}

void OlderRoomView::ShowNextRoomInCloud() {
    ShowCloud("Game" + EnumName(GameManager::instance().NextScenesCampaign()));
}

void OlderRoomView::OfferNextRoom() {
    TopPanel::instance->BlickButton(MyUtils::TopPanelToNumber(GameManager::instance().NextScenesCampaign()));
}

}  // namespace nursery
