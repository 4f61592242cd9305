/*
 * Runs the reward panel. EnablePanel refreshes the amounts, opens the panel and registers it as a
 * view; BtnClose hides it, has the counter pay and removes the view. The component stays enabled
 * while the panel is closed, so the rays and the throbbing tick go on unseen.
 */
#include "game/state/coins/video_for_2x_panel.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/core/clock.h"
#include "engine/tween/tween.h"
#include "framework/core/localization/languages.h"
#include "framework/services/audio/audio_controller.h"
#include "game/state/coins/coin_count.h"
#include "game/state/record/progress.h"

namespace nursery {
namespace {

// The order is that of InscriptionImg: "German" is at index 3 and picks the fourth caption.
constexpr std::array<std::string_view, 9> kCaptionLanguages{"Russian", "English", "Arabic",  "German", "Portuguese",
                                                            "Polish",  "Spanish", "Italian", "French"};
constexpr float kThrobPeriod = 3;
constexpr Vec2 kThrobPunch{0.2f, 0.12f};
constexpr float kThrobSeconds = 1.5f;
constexpr int kThrobSwings = 5;

}  // namespace

void VideoFor2xPanel::OnEnable() {
    objBtnVideoNew->SetActive(false);
    _throbbing = StartRoutine(Throbbing());
}

void VideoFor2xPanel::Start() {
    animElements->SetTrigger("Enable");
    SwitchInscription(Languages::GetLanguageName());
    ShowAmounts();
}

void VideoFor2xPanel::Update() {
    // Unscaled time keeps the rays turning when the game's time is stopped.
    objRays->transform().Rotate(rotationSpeed * Time::UnscaledDelta());
}

void VideoFor2xPanel::EnablePanel() {
    AudioController::PlaySound("tadam67");
    // The reward may have been booked since the scene started.
    ShowAmounts();
    assebledPanel->SetActive(true);
    AddView();
}

void VideoFor2xPanel::BtnClose() {
    assebledPanel->SetActive(false);
    // Hiding through OnVisibilityChanged does not come this way and pays nothing.
    _coinsView->CoinAnimControl();
    RemoveView();
}

void VideoFor2xPanel::SwitchInscription(std::string_view languageName) const {
    const auto found = std::ranges::find(kCaptionLanguages, languageName);
    const auto index = found - kCaptionLanguages.begin();
    if (found != kCaptionLanguages.end() && index < std::ssize(InscriptionImg)) InscriptionImg[index]->SetActive(true);
}

void VideoFor2xPanel::SoundFxVshoooh() {
    AudioController::PlaySound("vshoooh");
}

void VideoFor2xPanel::ShowAmounts() const {
    // Held in 64 bits so that doubling cannot overflow: 2,000,000,000 becomes 4,000,000,000.
    const std::int64_t reward = Progress::game().Score_Task;
    ShowBalance(*txtGlobalScore);
    txtTaskScore->text = "+" + std::to_string(reward);
    txtBtnVideoScore->text = "+" + std::to_string(2 * reward);
}

Routine VideoFor2xPanel::Throbbing() const {
    while (true) {
        // The wait comes first, so the tick throbs 3 seconds after enabling, and each throb of 1.5
        // seconds ends before the next.
        co_await Seconds(kThrobPeriod);
        Tween::PunchScale(objBtnOk->transform(), kThrobPunch, kThrobSeconds, kThrobSwings);
    }
}

}  // namespace nursery
