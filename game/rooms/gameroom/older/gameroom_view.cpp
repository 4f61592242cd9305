#include "game/rooms/gameroom/older/gameroom_view.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/rooms/gameroom/scene/baby_wiring.h"
#include "game/state/campaign/game_manager.h"
#include "game/state/scene_kit/particles_system.h"
#include "game/state/utils/my_utils.h"

namespace nursery::gameroom::older {
namespace {

constexpr float kStepPause = 0.4f;
constexpr float kSulkSeconds = 2;
constexpr float kListClosingSeconds = 0.3f;
constexpr float kNoChoiceSeconds = 0.1f;
/// The frames before the first step, so that every panel has started.
constexpr int kFramesBeforeFirstStep = 3;
constexpr int kLastStep = 8;

constexpr char kRattles[] = "1";
constexpr char kPictures[] = "2";
constexpr char kGames[] = "3";
constexpr char kFail[] = "4_FailPlay";
constexpr char kRattleInterest[] = "4_BeanbagInterested";

struct Step {
    const char* voice;
    const char* reminder;
    const char* button;
    const char* toy;
};

/// Steps 1 to 7; the eighth ends the visit.
constexpr Step kSteps[]{
    {"tg-11", "tg-12", "Rattle", "Rattle"},   {"tg-1", "tg-15", "Sharmanka", "Sharmanka"},
    {"tg-96", "tg-97", "Clothes", "Clothes"}, {"tg-14", "", "All", "Tower"},
    {"tg-29", "tg-30", "Box", "Box"},         {"tg-14", "", "All", "Piramid"},
    {"tg-14", "", "All", "Puzzle"},
};

/// A stored step that the script does not have, which a bad record could hold, starts it again.
int ResumedStep(int saved) {
    return saved < 0 || saved >= kLastStep ? 0 : saved;
}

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
    GameRecord& game = Progress::game();
    game.isCompletedSomeOneTask = false;
    const auto found = std::ranges::find(_babies, game.ChosenBaby(), [](const auto& baby) { return baby->BabyType(); });
    _selectedBaby = found == _babies.end() ? _babies.at(0) : *found;
    for (const auto& baby : _babies) baby->object().SetActive(baby == _selectedBaby);
}

// Nothing in the toys leads the script on: each toy's end does it here.
void GameRoomView::ListenToToys() {
    for (BaseMiniGame* toy :
         std::initializer_list<BaseMiniGame*>{&*Rattle, &*MusicBox, &*GiftBox, &*Pyramids, &*Pazzle, &*TowerBloc}) {
        toy->OnMinigameFinished += Bind(this, &GameRoomView::ToyFinished);
    }
}

void GameRoomView::ToyFinished(BaseMiniGame& toy, bool) {
    if (IsFreePlay()) {
        RandomGameA.EndMiniGame(0);
    } else if (NameOf(toy) == next) {
        NextStepGame();
    } else {
        // A toy out of turn leads nowhere; the step it interrupted still waits for its own.
        UnlockLeft();
    }
}

std::string GameRoomView::NameOf(const BaseMiniGame& toy) const {
    const std::pair<const BaseMiniGame*, const char*> names[]{
        {&*Rattle, "Rattle"},    {&*MusicBox, "Sharmanka"}, {&*GiftBox, "Box"},
        {&*Pyramids, "Piramid"}, {&*Pazzle, "Puzzle"},      {&*TowerBloc, "Tower"},
    };
    const auto found = std::ranges::find(names, &toy, [](const auto& name) { return name.first; });
    return found == std::end(names) ? "" : found->second;
}

void GameRoomView::Start() {
    StartRoutine(Begin());
}

Routine GameRoomView::Begin() {
    StepGame = ResumedStep(GameManager::instance().CurentCampaignStepOnScene);
    for (int frame = 0; frame < kFramesBeforeFirstStep; ++frame) co_await NextFrame();
    NextStepGame();
}

void GameRoomView::NextStepCampaign() {
    UnlockLeft();
    Left().OffChooseAll();
    // Nothing is wished for until the next step names it: a tap meanwhile on the toy just finished must not replay it.
    next.clear();
    CurentBtn.clear();
    MyUtils::StartTimer(kStepPause, Bind(this, &GameRoomView::BeginStep));
}

void GameRoomView::BeginStep() {
    // Bound to the view itself rather than to `this`: a pointer owner is checked for null, and the analyzer would
    // then take the view for one that may be gone while its own timer runs.
    MyUtils::StartTimer(kStepPause, Bind(*this, &GameRoomView::SetMolloAnim));
    TakeStep(StepGame);
    AnnounceStep(StepGame);
}

void GameRoomView::AnnounceStep(int step) {
    if (step == kLastStep) {
        static constexpr const char* kCheers[]{"tg-110", "tg-111", "tg-112"};
        const char* cheer = Random::Pick(kCheers);
        FinishVisit(TasksNames::TG_To_play, {cheer, "tg-113"});
        return;
    }
    if (step < 1 || step > std::ssize(kSteps)) return;
    const Step& row = kSteps[step - 1];
    Prompt(row.voice, row.reminder);
    next = row.toy;
    CurentBtn = row.button;
    ShowCloud(next);
}

void GameRoomView::SetMolloAnim() {
    _selectedBaby->AddAnim(WantingClips(), true);
    _selectedBaby->AddAnim(WaitingClips(), false);
}

void GameRoomView::Sulk() {
    Play({kFail, "4_Idle"});
    MyUtils::StartTimer(kSulkSeconds, Bind(this, &GameRoomView::SetMolloAnim));
}

void GameRoomView::WrongButton() {
    if (_selectedBaby->NameCurrentAnim() == kFail) return;
    SayWrongChoice(StreamGroup::VOICE);
    Sulk();
}

void GameRoomView::SayWhichGame() const {
    if (next == "Tower") MyUtils::PlaySound("tg-87");
    if (next == "Piramid") MyUtils::PlaySound("tg-60");
    if (next == "Puzzle") MyUtils::PlaySound("tg-75");
}

// The left panel.

void GameRoomView::OnBtnLeftPanelClick(const std::string& btn) {
    if (IsCampaign()) {
        CampaignLeftClick(btn);
    } else {
        FreePlayLeftClick(btn);
    }
}

void GameRoomView::CampaignLeftClick(const std::string& btn) {
    if (CurentBtn.empty()) return;  // Between two steps.
    UnlockLeft();
    if (btn != CurentBtn) {
        WrongButton();
        return;
    }
    if (btn == "Rattle" && !MakeRoomForRattleList()) return;
    if (btn != "Rattle") Left().ChooseButton(btn);
    if (btn == "Clothes") {
        HideCloud();
        OpenClothes();
    } else if (btn == "Sharmanka") {
        HideCloud();
        OpenMusicBox();
    } else if (btn == "Rattle") {
        Idle();
        Left().ChooseButton(btn);
        ShowList(true, kRattles);
        MyUtils::PlaySound("tg-13");
    } else if (btn == "Box") {
        OpenGiftBox();
        HideCloud();
    } else if (btn == "All") {
        SayWhichGame();
        ShowList(true, kGames);
    }
    LockLeft();
}

// The rattle shows its own column of rattles until its first shake, where the list opens.
bool GameRoomView::MakeRoomForRattleList() const {
    // Before a rattle is chosen there, that column is the choice. It opens only once the rattle's voice has ended,
    // which in a long language leaves time to press the button again: a list opened then would lie under the column.
    if (Rattle->IsShowAsked() && !Rattle->object().IsActiveSelf()) return false;
    ItemSelectionPanel& column = *Rattle->_itemSelectionPanel;
    if (column.IsOpen()) column.Hide();
    return true;
}

void GameRoomView::FreePlayLeftClick(const std::string& btn) {
    if (btn == "Rattle" || btn == "All") CurentBtn = btn;
    Action action;
    if (btn == "Clothes") {
        action = Bind(this, &GameRoomView::OpenClothes);
    } else if (btn == "Sharmanka") {
        action = Bind(this, &GameRoomView::OpenMusicBox);
    } else if (btn == "Rattle") {
        action = Bind(this, [this] { BrowseList(kRattles); });
    } else if (btn == "Box") {
        action = Bind(this, &GameRoomView::OpenGiftBox);
    } else if (btn == "All") {
        action = Bind(this, [this] {
            if (IsLeftPressed()) SayWhichGame();
            BrowseList(kGames);
        });
    }
    RandomGameA.StartMiniGame(btn, std::move(action));
}

// The right panel.

void GameRoomView::OnBtnRightPanelItemClick(const std::string& type, const std::string& name) {
    if (type == kRattles) {
        ChooseRattle();
    } else if (type == kPictures) {
        ChoosePicture(std::stoi(name));
    } else if (type == kGames) {
        ChooseGame(name);
    }
}

void GameRoomView::ChooseRattle() {
    if (IsCampaign()) LockLeft();
    ParticlesSystem::instance->StartParticle(ParticleName::Twinkl, "Twinkl", {}, true);
    RandomGameA.EndGameAction = Bind(this, &GameRoomView::CutRattleShort);
    // The rattle list can outlast its step; a rattle picked from it then must not take away the cloud that names
    // the next toy, or the child is left with no cue.
    if (!IsCampaign() || next == "Rattle") HideCloud();
    if (_selectedBaby->NameCurrentAnim() != kRattleInterest) Play({kRattleInterest, "4_BeanbagIdle"});
}

void GameRoomView::CutRattleShort() {
    Right().ShowRightPanel(false);
    // The child may not have closed the list yet, so that the rattle has not been given the baby.
    Rattle->Initialize(*_selectedBaby, 0);
    Rattle->EndGame();
}

void GameRoomView::ChoosePicture(int number) {
    const auto open = [this, number] {
        ShowList(false, kPictures);
        OpenPuzzle(number);
    };
    if (IsCampaign()) {
        LockLeft();
        HideCloud();
        open();
    } else {
        RandomGameA.StartMiniGame("", Bind(this, open));
    }
}

void GameRoomView::ChooseGame(const std::string& name) {
    if (IsCampaign() && name != next) {
        UnlockLeft();
        if (_selectedBaby->NameCurrentAnim() != kFail) Sulk();
        return;
    }
    PanelToy* toy = nullptr;
    if (name == "Tower") toy = &*TowerBloc;
    if (name == "Piramid") toy = &*Pyramids;
    if (IsCampaign()) {
        if (toy) {
            OpenPanelToy(*toy);
            HideCloud();
            ShowList(false, kPictures);
        } else {
            ShowList(true, kPictures);
            Idle();
        }
        LockLeft();
        return;
    }
    if (toy) {
        RandomGameA.StartMiniGame("new", Bind(this, [this, toy] { OpenPanelToy(*toy); }));
    } else {
        RandomGameA.StartMiniGame("new", Bind(this, [this] { BrowseList(kPictures); }));
    }
}

void GameRoomView::CloseRightPanel() {
    if (IsCampaign()) {
        UnlockLeft();
        // Not by the step's number: it stays at the rattle's for a moment after the rattle's end, and a list closed
        // then would bring the rattle back into the music box's step.
        if (next == "Rattle") OpenRattle();
    } else if (CurentBtn == "Rattle") {
        OpenRattle();
    } else {
        RandomGameA.EndMiniGame(kListClosingSeconds);
    }
}

void GameRoomView::OnClosePanelNoChoseItem() {
    if (IsFreePlay()) {
        RandomGameA.NextGameAction = nullptr;
        RandomGameA.EndMiniGame(kNoChoiceSeconds);
        return;
    }
    UnlockLeft();
    if (CurentBtn == "All" || CurentBtn == "Rattle") Left().OffChooseAll();
}

// The toys.

void GameRoomView::Prepare(BaseMiniGame& toy) {
    toy.Initialize(*_selectedBaby, 0);
    // A toy that has had its turn refuses another until it is allowed again.
    toy.SetEnabledState(true);
}

void GameRoomView::OpenClothes() {
    Idle();
    ClothesConstructo->Show();
    _selectedBaby->object().SetActive(false);
}

void GameRoomView::OpenMusicBox() {
    if (IsCampaign()) LockLeft();
    Play({"4_BoxInterested", "4_Idle"});
    Prepare(*MusicBox);
    MusicBox->ShowMinigame();
}

void GameRoomView::OpenRattle() {
    Prepare(*Rattle);
    Rattle->ShowMinigame();
}

void GameRoomView::OpenGiftBox() {
    Idle();
    Prepare(*GiftBox);
    GiftBox->ShowMinigame();
}

void GameRoomView::OpenPanelToy(PanelToy& toy) {
    Idle();
    Prepare(toy);
    toy.ShowPicked();
}

void GameRoomView::OpenPuzzle(int number) {
    OpenPanelToy(*Pazzle);
    // The pictures are named from 1.
    Pazzle->SetPuzzle(number - 1);
}

void GameRoomView::TestClothes() {
    OpenClothes();
}

void GameRoomView::TestBox() {
    Left().ChooseButton("Box");
    OpenGiftBox();
    HideCloud();
}

}  // namespace nursery::gameroom::older
