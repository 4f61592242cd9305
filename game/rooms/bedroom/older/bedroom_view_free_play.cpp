// Free play in the older bedroom. By night it wakes the baby in rows: the light, the blanket, and then anything
// until the gauge is full; by day the child lulls it with anything until it sleeps and the light can go off.

#include "game/rooms/bedroom/older/bedroom_view.h"
#include "game/rooms/bedroom/slumber.h"
#include "game/rooms/bedroom/vivacity.h"
#include "game/state/utils/my_utils.h"

namespace nursery::bedroom {
namespace {

/// Below it, by day, the baby is asleep.
constexpr float kAsleepPercent = 2;
/// The idle loop plays its block this often.
constexpr int kIdleRounds = 5;
/// A baby that is wide awake needs its diaper changed.
constexpr float kPooSeconds = 0.5f;
constexpr float kSmellSeconds = 2.5f;
constexpr int kLastNightRow = 3;

}  // namespace

void BedroomView::RandomNextStep() {
    LockLeft();
    stepRandomGame = std::min(stepRandomGame + 1, kLastNightRow);
    switch (stepRandomGame - 1) {
        case 0: OfferLightSwitch(); break;
        case 1: OfferBlanketSwipe(); break;
        default:
            if (Vivacity().IsFinish()) {
                CallForDiaper();
            } else {
                OfferEveryActivity();
            }
            break;
    }
}

void BedroomView::OfferBlanketSwipe() {
    EndSlumber();
    ShowCloud("Bedcover");
    // The blanket must come off before anything else can be done.
    _isBlanketRow = true;
    SwipeOdialko->Show(true);
    if (typeGame == TypeGame::Random) TutHandOdialko->SetActive(true);
}

void BedroomView::CallForDiaper() {
    MyUtils::StartTimer(kPooSeconds, Bind(this, [] { Baby().SetPoo(); }));
    MyUtils::StartTimer(kPooSeconds + kSmellSeconds, Bind(this, [] {
                            Baby().Smoke->SetActive(true);
                            ShowCloud("Game" + EnumName(Scenes::Diapers));
                        }));
    // The next visit in free play is by day.
    IsDayRandom = true;
    LockLeft();
}

void BedroomView::RandomNexDay() {
    if (Vivacity().FillAmountPersent() <= kAsleepPercent && LightSwitch) {
        LockLeft();
        if (LightSwitch->lightOn) {
            OfferLightSwitch();
        } else {
            IsDayRandom = false;
        }
        return;
    }
    if (Vivacity().FillAmountPersent() < kAwakeEnoughPercent) SwipeOdialko->Show(false);
    OfferEveryActivity();
}

void BedroomView::SetMolloAnimInRandomGame(const Clips& nameAnims) {
    const float activity = Vivacity().FillAmountPersent();
    const bool isNight = season == Season::Night;
    const Clips block =
        isNight && activity <= kDozyActivity ? Repeated(kDozing, 2) : ClipsForActivity(activity, Season::Day);
    Clips clips = nameAnims;
    for (int round = 0; round < kIdleRounds; ++round) clips.insert(clips.end(), block.begin(), block.end());
    // Each entry plays through before the next; the first comes back at the end and loops.
    clips.push_back(clips.front());
    OlderBaby& baby = Baby();
    baby.AddAnim(clips);
    if (isNight && activity <= kAsleepPercent) RandomNexDay();
}

}  // namespace nursery::bedroom
