/*
 * Shows the dummy's button and, once it is tapped, plays the soothing as one timed routine of 8 +
 * 2 = 10 seconds that ends in ReportFinished.
 */
#include "game/rooms/kitchen/fly/shirt_nipple_minigame.h"

#include "game/rooms/kitchen/kitchen_person.h"

namespace nursery::kitchen {
namespace {

constexpr float kSuckingSeconds = 8;
constexpr float kThrowSeconds = 2;

}  // namespace

void ShirtNippleMinigame::Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) {
    BaseMiniGame::Initialize(miniGamePerson, gameIndex);
    _nippleButton->OnClick += Bind(this, &ShirtNippleMinigame::ShowMinigame);
}

void ShirtNippleMinigame::BeginMinigameSelection() {
    BaseMiniGame::BeginMinigameSelection();
    _nippleButton->object().SetActive(true);
}

Routine ShirtNippleMinigame::StartMinigame() {
    auto& baby = PersonAs<KitchenPerson>();
    // Hidden first, so that further taps cannot start the routine again while it runs.
    _nippleButton->object().SetActive(false);
    baby.AddAnim(std::vector<std::string>{"3_NipleFall", "3_Niple"}, true);
    // The wait below has the same length as the cure, so the dummy is thrown as the cure ends.
    baby.CureBite(kSuckingSeconds);
    co_await Seconds(kSuckingSeconds);
    baby.AddAnim(std::vector<std::string>{"3_NipleThrow", "3_Idle"}, true);
    co_await Seconds(kThrowSeconds);
    baby.ShowNipple(false);  // In case a sulk cut the throw short.
    ReportFinished();
}

}  // namespace nursery::kitchen
