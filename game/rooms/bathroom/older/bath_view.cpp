#include "game/rooms/bathroom/older/bath_view.h"

#include <algorithm>
#include <map>

#include "framework/services/audio/audio_controller.h"
#include "game/rooms/bathroom/bath_baby_habits.h"
#include "game/state/campaign/game_manager.h"
#include "game/state/utils/my_utils.h"

namespace nursery::bathroom {
namespace {

constexpr float kIdleAfterStep = 0.7f;
constexpr float kSulkSeconds = 2;
constexpr float kTowelSeconds = 1;
constexpr float kPlaySeconds = 8;
constexpr float kThrowSeconds = 1.833f;
constexpr float kDuckSoundDelay = 1.2f;
constexpr float kDuckSoundSeconds = 10;
constexpr float kListClosingSeconds = 0.3f;
constexpr float kNoChoiceSeconds = 0.1f;
/// The frames between the first and the first step, so that every panel has started.
constexpr int kFramesBeforeFirstStep = 3;

constexpr char kToys[] = "1";
constexpr char kGames[] = "2";

/// The toys' buttons, "1" to "5".
const std::map<std::string, std::string> kToyOfButton{
    {"1", "Duck"}, {"2", "Ball"}, {"3", "Mask"}, {"4", "Bubbles"}, {"5", "Ship"}};

/// The towel's second step, the last that the script writes.
constexpr int kLastStep = 7;

/// The step that a visit resumes at: a shower goes back to the wash before it. One beyond the script, which another
/// room may have left, or a bad record, would leave the child with nothing to do; it starts the script again.
int ResumedStep(int saved) {
    if (saved < 0 || saved > kLastStep) return 0;
    if (saved == 2 || saved == 4) return saved - 1;
    return saved;
}

}  // namespace

void BathView::Wake() {
    OlderRoomView::Wake();
    instance = this;
    InitBaby();
}

void BathView::InitBaby() {
    GameRecord& game = Progress::game();
    game.isCompletedSomeOneTask = false;
    const auto found = std::ranges::find(_babies, game.ChosenBaby(), [](const auto& baby) { return baby->BabyType(); });
    // Tiba, for a record without a baby of the six; the first, for a scene without that baby.
    _selectedBaby = found == _babies.end() ? _babies.at(0) : *found;
    for (const auto& baby : _babies) baby->object().SetActive(baby == _selectedBaby);
    _selectedBaby->Initialize(*_shampooOnHeadAnimation);
    if (isTestMode) game.FinishTypeOfTask_AddScore(_selectedBaby->BabyType(), TasksNames::TG_Preform_swimming);
}

void BathView::Start() {
    StartRoutine(Begin());
}

Routine BathView::Begin() {
    co_await NextFrame();
    StepGame = ResumedStep(GameManager::instance().CurentCampaignStepOnScene);
    for (int frame = 0; frame < kFramesBeforeFirstStep; ++frame) co_await NextFrame();
    NextStepGame();
}

void BathView::NextStepCampaign() {
    UnlockLeft();
    Left().OffChooseAll();
    MyUtils::StartTimer(kIdleAfterStep, Bind(this, &BathView::SetMolloAnim));
    AnnounceStep(TakeStep(StepGame));
}

void BathView::AnnounceStep(int step) {
    struct Step {
        const char* voice;
        const char* button;
        const char* wish;
    };
    static constexpr Step kSteps[]{
        {"tg-14", "All", "Duck"}, {"tg-21", "5", "5"}, {nullptr, "4", "4"},
        {"tg-63", "2", "2"},      {nullptr, "4", "4"}, {"tg-14", "All", "Pistol"},
    };
    if (step == 6) {
        CallForTowel();
        return;
    }
    if (step == 7) {
        next = CurentBtn = "3";
        ShowCloud(next);
        return;
    }
    if (step < 0 || step >= std::ssize(kSteps)) return;
    const Step& row = kSteps[step];
    if (row.voice) {
        MyUtils::PlaySound(row.voice);
    } else {
        PromptShower();
    }
    CurentBtn = row.button;
    next = row.wish;
    ShowCloud(next);
}

void BathView::PromptShower() {
    Prompt("tg-49", "tg-50");
}

void BathView::CallForTowel() {
    t = AudioController::PlaySound("tg-90", StreamGroup::VOICE).TimeLeft();
    const auto then = [this] {
        AudioController::PlaySound("tg-91", StreamGroup::VOICE);
        next = CurentBtn = "3";
        ShowCloud(next);
    };
    MyUtils::StartTimer(t, Bind(this, then));
}

void BathView::SetMolloAnim() {
    const std::vector<std::string> clips = DrawIdleClips();
    Skeleton& baby = *_selectedBaby->animMollo;
    baby.SetClip(clips.front(), false);
    baby.QueueClips({clips.begin() + 1, clips.end()}, /*loopLast=*/false);
}

void BathView::Sulk() {
    if (_selectedBaby->nameCurrentAnim() == "6_Sad") return;
    _selectedBaby->AddAnim({"6_Sad", "6_Idle"});
    MyUtils::StartTimer(kSulkSeconds, Bind(this, &BathView::SetMolloAnim));
}

void BathView::WrongButton() {
    if (_selectedBaby->nameCurrentAnim() == "6_Sad") return;
    SayWrongChoice(StreamGroup::FX);
    Sulk();
}

// The left panel.

void BathView::OnBtnLeftPanelClick(const std::string& btn) {
    if (typeGame == TypeGame::Pettoro && btn != "3") return;
    if (IsCampaign()) {
        CampaignLeftClick(btn);
    } else {
        FreePlayLeftClick(btn);
    }
}

void BathView::CampaignLeftClick(const std::string& btn) {
    UnlockLeft();
    if (btn != CurentBtn) {
        WrongButton();
        return;
    }
    if (btn == "All") {
        if (choseGame) {
            Left().OffChooseAll();
        } else {
            Left().ChooseButton("All");
            if (next == "Duck") MyUtils::PlaySound("tg-115");
            if (next == "Pistol") MyUtils::PlaySound("tg-79");
            ShowList(true, kGames);
        }
    } else if (btn == "3") {
        GoToTowel();
    } else {
        Left().ChooseButton(btn);
        HideCloud();
        if (btn != "4") _selectedBaby->AddAnim("6_Idle");
        OnActivityChosen.Raise(btn);
    }
    LockLeft();
}

void BathView::FreePlayLeftClick(const std::string& btn) {
    if (btn == "3") {
        GoToTowel();
        return;
    }
    if (btn == "All") {
        RandomGameA.StartMiniGame("All", Bind(this, &BathView::OpenGames));
        return;
    }
    const auto begin = [this, btn] {
        _selectedBaby->AddAnim("6_Idle");
        OnActivityChosen.Raise(btn);
    };
    RandomGameA.StartMiniGame(btn, Bind(this, begin));
}

void BathView::GoToTowel() {
    Left().ChooseButton("3");
    Progress::game().preScene = Scenes::BathsRoom;
    MyUtils::StartTimer(kTowelSeconds, Bind(this, [] { MyUtils::NextScene(Scenes::Diapers); }));
}

void BathView::OpenGames() {
    if (!IsLeftPressed()) {
        ShowList(false, kGames);
        if (choseGame == "Duck") CloseRightPanel();
        return;
    }
    oneGame = false;
    ShowList(true, kGames);
    RandomGameA.EndGameAction = Bind(this, [this] {
        Right().ShowRightPanel(false);
        EndFreeGame(kListClosingSeconds);
    });
}

// The right panel.

void BathView::OnBtnRightPanelItemClick(const std::string& type, const std::string& name) {
    if (type == kToys) ChooseToy(name);
    if (type == kGames && typeGame != TypeGame::Pettoro) ChooseGame(name);
}

void BathView::ChooseToy(const std::string& btn) {
    choseGame = "Duck";
    // A pick during a throw would stack a second replay on the first, in any mode.
    if (!nextClick || (IsCampaign() && btn == curentBtn)) return;
    if (nameAnim.empty()) {
        PlayToy(btn);
        return;
    }
    ThrowToy();
    AfterThrow(Bind(this, [this, btn] {
        StopAllRoutines();
        ChooseToy(btn);
    }));
}

void BathView::PlayToy(const std::string& btn) {
    HideCloud();
    const auto toy = kToyOfButton.find(btn);
    if (toy != kToyOfButton.end()) nameAnim = toy->second;
    if (nameAnim.empty()) return;
    const std::string clip = "6_" + nameAnim;
    _selectedBaby->animMollo->SetClip(clip, false);
    if (nameAnim == "Duck") {
        MyUtils::StartTimer(kDuckSoundDelay, Bind(this, [] { AudioController::PlaySound("Duck"); }));
        MyUtils::StartTimer(kDuckSoundDelay + kDuckSoundSeconds,
                            Bind(this, [] { AudioController::StopSound("Duck"); }));
    }
    _selectedBaby->animMollo->QueueClips({clip + "Game", clip + "Game", clip + "Throw", "6_Idle"}, true);
    StartRoutine(WaitEndAnim());
    oneGame = true;
    curentBtn = btn;
}

Routine BathView::WaitEndAnim() {
    co_await Seconds(kPlaySeconds);
    nextClick = false;
    AfterThrow(nullptr);
}

void BathView::ThrowToy() {
    nextClick = false;
    StopAllRoutines();
    if (nameAnim == "Duck") AudioController::StopSound("Duck");
    _selectedBaby->AddAnim({"6_" + nameAnim + "Throw", "6_Idle"});
}

void BathView::AfterThrow(Action then) {
    const auto thrown = [this, then] {
        nextClick = true;
        nameAnim.clear();
        if (then) then();
    };
    MyUtils::StartTimer(kThrowSeconds, Bind(this, thrown));
}

void BathView::ChooseGame(const std::string& name) {
    if (IsCampaign() && name != next) {
        Sulk();
        return;
    }
    if (name == "Duck") {
        if (IsCampaign()) {
            AudioController::PlaySound("tg-116", StreamGroup::VOICE);
            ShowList(true, kToys);
            LockLeft();
        } else {
            RandomGameA.StartMiniGame("", Bind(this, [this] {
                                          if (!IsLeftPressed()) {
                                              CloseRightPanel();
                                              return;
                                          }
                                          choseGame = "Duck";
                                          ShowList(true, kToys);
                                          RandomGameA.EndGameAction = Bind(this, [this] {
                                              ShowList(false, kToys);
                                              CloseRightPanel();
                                          });
                                      }));
        }
    } else if (name == "Pistol") {
        if (IsCampaign()) HideCloud();
        _selectedBaby->AddAnim("6_Idle");
        choseGame = "Pistol";
        ShowList(false, kGames);
        if (IsCampaign()) Left().BlockButton("All");
        OnActivityChosen.Raise("Pistol");
    }
}

void BathView::CloseRightPanel() {
    if (IsCampaign() && !choseGame) {
        Left().OffChooseAll();
        UnlockLeft();
        return;
    }
    if (choseGame == "Pistol") {
        Left().OffChooseAll();
        ShowCloud("Pistol");
        choseGame.reset();
        return;
    }
    if (choseGame != "Duck") return;
    const Action goOn = Bind(this, [this] {
        if (IsCampaign()) {
            NextStepGame();
        } else {
            EndFreeGame(kListClosingSeconds);
        }
    });
    if (IsCampaign() && !oneGame) {
        UnlockLeft();
        ShowCloud(next);
    } else if (!nameAnim.empty()) {
        ThrowToy();
        AfterThrow(goOn);
    } else {
        goOn();
    }
    choseGame.reset();
    Left().OffChooseAll();
}

void BathView::OnClosePanelNoChoseItem() {
    if (IsCampaign()) {
        // The left button that opened the list has locked them all, and only the next step would let them go.
        Left().OffChooseAll();
        UnlockLeft();
        ShowCloud(next);
        return;
    }
    RandomGameA.NextGameAction = nullptr;
    EndFreeGame(kNoChoiceSeconds);
}

// The washing, which the scene plays.

void BathView::EndActivity() {
    if (IsCampaign()) {
        NextStepGame();
        return;
    }
    RandomGameA.EndGameAction = [] {};
    EndFreeGame(kListClosingSeconds);
}

void BathView::EndPistolGame() {
    if (IsCampaign()) {
        Left().OffChooseAll();
        LockLeft();
        NextStepGame();
        return;
    }
    // Free play took the pistol out of the list of games, which it must now close, or every later button would wait
    // behind that list for good.
    EndActivity();
}

void BathView::EndFreeGame(float seconds) {
    RandomGameA.EndMiniGame(seconds);
}

}  // namespace nursery::bathroom
