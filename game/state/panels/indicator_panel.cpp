/*
 * Runs a timed change of the bar's level. `Init` records the starting level, the size and the
 * length; each fixed tick that is not paused adds to the elapsed time and places the slider
 * between start and target, until `Finish` ends it. `Move` only gates the ticking, so a paused
 * change goes on from the same elapsed time.
 */
#include "game/state/panels/indicator_panel.h"

#include "engine/core/clock.h"
#include "game/state/record/progress.h"

namespace nursery {
namespace {

constexpr float kOnePercent = 0.01f;

}  // namespace

void IndicatorPanel::Init(float allTime, float persent, bool move, Action onEnd) {
    OnEnd = std::move(onEnd);
    this->persent = persent;
    this->allTime = allTime;
    currentTime = 0;
    startAmountIndicator = Slider->Value();
    IsContinue = true;
    moveIndikator = move;
    indicatorStep = move ? IndicatorStep::Move : IndicatorStep::Start;
    // The preview jumps to the target at once: from a level of 0.4 with a `persent` of 20 it fills
    // to 0.6.
    IndicatorVivacityPlus->fillAmount = startAmountIndicator + persent * kOnePercent;
}

void IndicatorPanel::Move(bool move) {
    moveIndikator = move;
    indicatorStep = move ? IndicatorStep::Move : IndicatorStep::Stop;
}

void IndicatorPanel::StopIndicator() {
    Move(false);
    IndicatorVivacityPlus->fillAmount = 0;
}

void IndicatorPanel::MoveIndicators(MoveIndicator dir, float persent) {
    Slider->SetValue(Slider->Value() + (dir == MoveIndicator::Up ? persent : -persent) * kOnePercent);
    Progress::game().IndicatorVivacity = Slider->Value();
}

void IndicatorPanel::SetDaytimeIcons(Season daytime) const {
    const bool isDay = daytime == Season::Day;
    _dayStartIcon->SetActive(isDay);
    _dayEndIconIcon->SetActive(isDay);
    _nightStartIcon->SetActive(!isDay);
    _nightEndIconIcon->SetActive(!isDay);
}

void IndicatorPanel::FixedUpdate() {
    if (!moveIndikator) return;
    currentTime += Time::Delta();
    // A length of zero or less counts as already over, so nothing is divided by zero.
    const float progress = allTime > 0 ? currentTime / allTime : 1;
    if (progress >= 1) Finish();
    // Reckoned from the starting level, so a `MoveIndicators` made during a change is overwritten
    // by the next tick.
    Slider->SetValue(startAmountIndicator + Clamp01(progress) * persent * kOnePercent);
}

void IndicatorPanel::Finish() {
    if (!OnEnd.IsEmpty()) {
        OnEnd();
        Progress::game().IndicatorVivacity = Slider->Value();
    }
    indicatorStep = IndicatorStep::None;
    IsContinue = false;
    moveIndikator = false;
}

}  // namespace nursery
