// The blankets of the older bedroom: chosen from their list by day, swiped off the waking baby at night.

#include <charconv>

#include "engine/core/log.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/bedroom/older/bedroom_view.h"
#include "game/rooms/bedroom/vivacity.h"
#include "game/state/clouds/cloud.h"
#include "game/state/hints/hints.h"
#include "game/state/utils/my_utils.h"

namespace nursery::bedroom {
namespace {

/// Free play's next choice waits for the yawn.
constexpr float kYawnSeconds = 1;

/// The number that a button such as "3" bears; 0 for none.
int NumberOf(const std::string& name) {
    int number = 0;
    std::from_chars(name.data(), name.data() + name.size(), number);
    return number;
}

}  // namespace

void BedroomView::ChooseBlanket(const std::string& name) {
    const int number = NumberOf(name);
    if (number < 1 || number > std::ssize(odijalkos)) {
        Log::Error("The bedroom has no blanket \"{}\"", name);
        return;
    }
    HideCloud();
    if (!IsBlanketOn()) AddVivacityStep();
    if (IsFreePlay()) {
        SetMolloAnimInRandomGame({"1_Sipping"});
    } else if (Baby().nameCurrentAnim() != "1_Sipping") {
        animMollo->SetClip("1_Sipping");
        animMollo->QueueClip("1_Idle", true);
    }
    ShowBlanket(number - 1);
    SwipeOdialko->Show(season == Season::Night);
    Progress::game().Bedcover = number - 1;
}

void BedroomView::BlanketChosen() {
    if (TutHandOdialkoPanel) TutHandOdialkoPanel->SetActive(false);
}

bool BedroomView::IsBlanketOn() const {
    return std::ranges::any_of(odijalkos, [](const auto& blanket) { return blanket->IsActiveSelf(); });
}

void BedroomView::ShowBlanket(int index) const {
    for (int each = 0; each < std::ssize(odijalkos); ++each) odijalkos[each]->SetActive(each == index);
}

void BedroomView::OnBtnBedcoverClick(const std::string& name) const {
    ShowBlanket(NumberOf(name) - 1);
}

void BedroomView::OnSwipeOdialko() {
    // Free play keeps the blanket on a baby that is still sleepy, but not when taking it off is the one thing to do.
    if (IsFreePlay() && !_isBlanketRow && Vivacity().FillAmountPersent() < kAwakeEnoughPercent) return;
    _isBlanketRow = false;
    Hints::Cancel(kBlanketHint, TutHandOdialko);
    for (const auto& blanket : odijalkos) blanket->SetActive(false);
    AudioController::PlaySound("OffOdialko");
    Cloud::ShowCloud().Raise(false, "");
    AddVivacityStep();
    Baby().SetYawn();
    SwipeOdialko->Show(false);
    if (IsCampaign()) {
        CampaignNextStep();
    } else {
        MyUtils::StartTimer(kYawnSeconds, Bind(this, &BedroomView::CampaignNextStep));
    }
}

}  // namespace nursery::bedroom
