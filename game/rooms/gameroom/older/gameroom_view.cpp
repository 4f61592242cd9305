#include "game/rooms/gameroom/older/gameroom_view.h"

#include "game/rooms/gameroom/older/gameroom_script.h"
#include "game/rooms/gameroom/scene/baby_wiring.h"
#include "game/state/campaign/game_manager.h"
#include "game/state/room/babies.h"
#include "game/state/utils/my_utils.h"

// Waking and starting, what the panels report, and the baby's answers. The script's steps, free play and the toys
// each have a file of their own beside this one.

namespace nursery::gameroom::older {
namespace {

constexpr float kSulkSeconds = 2;

}  // namespace

void GameRoomView::Wake() {
    _dragAndDropGemesSelectionPanel->Initialize(true);
    OlderRoomView::Wake();
    instance = this;
    InitBaby();
    for (int toy = 0; toy < std::ssize(minigames); ++toy) minigames[toy]->SetEnabledState(toy == minigameIndex);
    ListenToToys();
}

void GameRoomView::InitBaby() {
    Progress::game().isCompletedSomeOneTask = false;
    _selectedBaby = ShowChosenBaby(_babies);
}

void GameRoomView::Start() {
    StartRoutine(Begin());
}

Routine GameRoomView::Begin() {
    StepGame = ResumedStep(GameManager::instance().CurentCampaignStepOnScene);
    for (int frame = 0; frame < kFramesForPanelsToStart; ++frame) co_await NextFrame();
    NextStepGame();
}

// What the panels report: each mode answers in its own way.

void GameRoomView::OnBtnLeftPanelClick(const std::string& btn) {
    if (IsCampaign()) {
        CampaignLeftClick(btn);
    } else {
        FreePlayLeftClick(btn);
    }
}

void GameRoomView::OnBtnRightPanelItemClick(const std::string& type, const std::string& name) {
    if (type == kRattles) {
        ChooseRattle();
    } else if (type == kPictures && IsCampaign()) {
        CampaignPicture(std::stoi(name));
    } else if (type == kPictures) {
        FreePlayPicture(std::stoi(name));
    } else if (type == kGames && IsCampaign()) {
        CampaignGame(name);
    } else if (type == kGames) {
        FreePlayGame(name);
    }
}

void GameRoomView::CloseRightPanel() {
    if (IsCampaign()) {
        CampaignListClosed();
    } else {
        FreePlayListClosed();
    }
}

void GameRoomView::OnClosePanelNoChoseItem() {
    if (IsFreePlay()) {
        DropFreeChoice();
    } else {
        CampaignListLeft();
    }
}

// The baby's answers.

void GameRoomView::SetMolloAnim() {
    _selectedBaby->AddAnim(WantingClips(), true);
    _selectedBaby->AddAnim(WaitingClips(), false);
}

void GameRoomView::Sulk() {
    Play({kFail, "4_Idle"});
    MyUtils::StartTimer(kSulkSeconds, Bind(this, &GameRoomView::SetMolloAnim));
}

// A sulk already under way is not started again, nor its voice.
void GameRoomView::WrongButton() {
    if (_selectedBaby->NameCurrentAnim() == kFail) return;
    SayWrongChoice(StreamGroup::VOICE);
    Sulk();
}

void GameRoomView::TestClothes() {
    OpenClothes();
}

void GameRoomView::TestBox() {
    Left().ChooseButton(buttons::kGiftBox);
    OpenGiftBox();
    HideCloud();
}

}  // namespace nursery::gameroom::older
