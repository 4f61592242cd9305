#include "game/rooms/bathroom/older/bath_view.h"

#include "framework/services/audio/audio_controller.h"
#include "game/rooms/bathroom/bath_baby_habits.h"
#include "game/state/campaign/game_manager.h"
#include "game/state/room/babies.h"
#include "game/state/utils/my_utils.h"

namespace nursery::bathroom {
namespace {

/// After a step is announced, the baby goes back to wanting and splashing.
constexpr float kIdleAfterStep = 0.7f;
constexpr float kSulkSeconds = 2;

/// What a step of the script asks for: its voice, its left button and the picture in the cloud.
struct Step {
    /// None for the shower, which reminds the child.
    const char* voice;
    const char* button;
    const char* wish;
};
/// The toys, the shampoo, the shower, the sponge, the shower again and the pistol.
constexpr Step kSteps[]{
    {"tg-14", buttons::kGames, "Duck"},
    {"tg-21", buttons::kShampoo, buttons::kShampoo},
    {nullptr, buttons::kShower, buttons::kShower},
    {"tg-63", buttons::kSponge, buttons::kSponge},
    {nullptr, buttons::kShower, buttons::kShower},
    {"tg-14", buttons::kGames, "Pistol"},
};
/// Then the towel is called for, and asked for at the last step that the script writes.
constexpr int kTowelStep = std::ssize(kSteps);
constexpr int kLastStep = kTowelStep + 1;

/// The step that a visit resumes at: a shower goes back to the wash before it. One beyond the script, which another
/// room may have left, or a bad record, would leave the child with nothing to do; it starts the script again.
int ResumedStep(int saved) {
    if (saved < 0 || saved > kLastStep) return 0;
    if (saved < kTowelStep && kSteps[saved].button == std::string_view(buttons::kShower)) return saved - 1;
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
    _selectedBaby = ShowChosenBaby(_babies);
    _selectedBaby->Initialize(*_shampooOnHeadAnimation);
    if (isTestMode) game.FinishTypeOfTask_AddScore(_selectedBaby->BabyType(), TasksNames::TG_Preform_swimming);
}

void BathView::Start() {
    StartRoutine(Begin());
}

Routine BathView::Begin() {
    co_await NextFrame();
    StepGame = ResumedStep(GameManager::instance().CurentCampaignStepOnScene);
    for (int frame = 0; frame < kFramesForPanelsToStart; ++frame) co_await NextFrame();
    NextStepGame();
}

// The campaign's script.

void BathView::NextStepCampaign() {
    UnlockLeft();
    Left().OffChooseAll();
    MyUtils::StartTimer(kIdleAfterStep, Bind(this, &BathView::SetMolloAnim));
    AnnounceStep(TakeStep(StepGame));
}

void BathView::AnnounceStep(int step) {
    if (step == kTowelStep) {
        CallForTowel();
    } else if (step == kLastStep) {
        AskForTowel();
    } else if (step >= 0 && step < kTowelStep) {
        const Step& row = kSteps[step];
        if (row.voice) {
            MyUtils::PlaySound(row.voice);
        } else {
            Prompt("tg-49", "tg-50");
        }
        CurentBtn = row.button;
        next = row.wish;
        ShowCloud(next);
    }
}

void BathView::CallForTowel() {
    t = AudioController::PlaySound("tg-90", StreamGroup::VOICE).TimeLeft();
    const auto then = [this] {
        AudioController::PlaySound("tg-91", StreamGroup::VOICE);
        AskForTowel();
    };
    MyUtils::StartTimer(t, Bind(this, then));
}

void BathView::AskForTowel() {
    // During the call the pistol's "All" was still the button of the step, and a tap on it then may have locked the
    // panel: the towel must be free to take.
    UnlockLeft();
    next = CurentBtn = buttons::kTowel;
    ShowCloud(next);
}

// The baby.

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
    // Reactions do not stack.
    if (_selectedBaby->nameCurrentAnim() == "6_Sad") return;
    SayWrongChoice(StreamGroup::FX);
    Sulk();
}

}  // namespace nursery::bathroom
