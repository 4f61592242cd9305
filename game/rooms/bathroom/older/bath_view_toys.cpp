// The toys in the tub, which the view plays on the baby itself.

#include "framework/services/audio/audio_controller.h"
#include "game/rooms/bathroom/older/bath_view.h"
#include "game/state/utils/my_utils.h"

namespace nursery::bathroom {
namespace {

/// A toy is played with this long, and then thrown.
constexpr float kPlaySeconds = 8;
constexpr float kThrowSeconds = 1.833f;
/// The duck quacks from when it is in the baby's hands.
constexpr float kDuckSoundDelay = 1.2f;
constexpr float kDuckSoundSeconds = 10;

/// The toy of a button, or none.
const char* ToyOfButton(const std::string& btn) {
    for (std::size_t toy = 0; toy < std::size(BathView::kToyNames); ++toy) {
        if (btn == std::to_string(toy + 1)) return BathView::kToyNames[toy];
    }
    return nullptr;
}

}  // namespace

void BathView::ChooseToy(const std::string& btn) {
    choseGame = "Duck";
    // A pick during a throw would stack a second replay on the first, in any mode.
    if (!nextClick || (IsCampaign() && btn == curentBtn)) return;
    if (nameAnim.empty()) {
        PlayToy(btn);
        return;
    }
    ThrowToy();
    // A list shut during the throw drops the pick: played then, it would mark the toys as chosen for good, and the
    // next "All" would lock the left panel instead of opening the games.
    AfterThrow(Bind(this, [this, btn] {
        if (choseGame != "Duck") return;
        StopAllRoutines();
        ChooseToy(btn);
    }));
}

void BathView::PlayToy(const std::string& btn) {
    HideCloud();
    // Another name keeps the toy before.
    if (const char* toy = ToyOfButton(btn)) nameAnim = toy;
    if (nameAnim.empty()) return;
    const std::string clip = "6_" + nameAnim;
    _selectedBaby->animMollo->SetClip(clip, false);
    if (nameAnim == "Duck") Quack();
    _selectedBaby->animMollo->QueueClips({clip + "Game", clip + "Game", clip + "Throw", "6_Idle"}, true);
    StartRoutine(WaitEndAnim());
    oneGame = true;
    curentBtn = btn;
}

void BathView::Quack() {
    MyUtils::StartTimer(kDuckSoundDelay, Bind(this, [] { AudioController::PlaySound("Duck"); }));
    MyUtils::StartTimer(kDuckSoundDelay + kDuckSoundSeconds, Bind(this, [] { AudioController::StopSound("Duck"); }));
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

}  // namespace nursery::bathroom
