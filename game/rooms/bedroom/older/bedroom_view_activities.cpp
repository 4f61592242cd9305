/*
 * Turns presses on the two side panels and swipes on the blanket into the baby's clips, moves of
 * the Vivacity gauge and the next step of the game. Most handlers branch on IsCampaign: the
 * campaign works through AskFor, LockLeft and CampaignNextStep, while free play opens an activity
 * with RandomGameA.StartMiniGame and closes it with EndMiniGame. RandomNextStep and RandomNexDay
 * decide what free play offers next. A pacifier or blanket is picked in two stages, first a left
 * button that opens a list, then an item that reaches ChooseNipple or ChooseBlanket. Delays run on
 * timers, so state set by one handler is often read by a later one.
 */
#include <charconv>

#include "engine/core/log.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/bedroom/older/bedroom_view.h"
#include "game/rooms/bedroom/slumber.h"
#include "game/rooms/bedroom/vivacity.h"
#include "game/state/clouds/cloud.h"
#include "game/state/hints/hints.h"
#include "game/state/utils/my_utils.h"

namespace nursery::bedroom {
namespace {

// Serves both as the name of the list given to ShowList and as the item type that comes back from
// it. Blankets use two different strings for this, kBlankets for the list and kBlanketType for its
// items.
constexpr char kPacifiers[] = "1";
constexpr char kBlankets[] = "Bedcover";
constexpr char kBlanketType[] = "2";
constexpr int kBlanketHint = 41;

constexpr float kListClosingSeconds = 0.3f;
constexpr float kNoChoiceSeconds = 0.1f;
constexpr float kBlanketOffSeconds = 0.5f;
constexpr float kAfterPacifierSeconds = 2;
constexpr float kThrowSeconds = 1.635f;
constexpr float kPromptAgainSeconds = 1.5f;
constexpr float kTakeBackSeconds = 1.1f;
constexpr float kTakenSeconds = 1.25f;
constexpr float kTakenPlaySeconds = 1.5f;
constexpr float kYawnSeconds = 1;
constexpr float kSuckSeconds = 8;
constexpr float kDayPacifierPercent = 20;
constexpr float kNightPacifierPercent = 30;
constexpr float kCureSeconds = 6;
constexpr float kAfterBiteSeconds = 7;
constexpr float kAfterBitePercent = 10;
/// Below it, free play leaves the blanket on.
constexpr float kAwakeEnoughPercent = 30;
// The bound is inclusive: a gauge at exactly 2 percent counts as asleep.
constexpr float kAsleepPercent = 2;
constexpr int kIdleRounds = 5;
constexpr float kPooSeconds = 0.5f;
constexpr float kSmellSeconds = 2.5f;
constexpr int kLastNightRow = 3;

// None means the gauge has not been started and Stop that it was ended. Every other step counts as
// a game in progress, including one whose direction was turned by Move(false).
bool IsPacifierGameOn() {
    const auto step = Vivacity().indicatorStep;
    return step != IndicatorPanel::IndicatorStep::None && step != IndicatorPanel::IndicatorStep::Stop;
}

/// The number that a button such as "3" bears; 0 for none.
int NumberOf(const std::string& name) {
    int number = 0;
    // from_chars leaves number untouched when it fails, so the initial 0 is the answer for an
    // empty name, a name that starts with a letter or space, or a value too large for int.
    // Trailing text is ignored: "3a" gives 3.
    std::from_chars(name.data(), name.data() + name.size(), number);
    return number;
}

}  // namespace

void BedroomView::BlanketChosen() {
    if (TutHandOdialkoPanel) TutHandOdialkoPanel->SetActive(false);
}

// The left panel.

void BedroomView::OnBtnLeftPanelClick(const std::string& btn) {
    if (btn == "Nipple") {
        if (IsCampaign()) {
            CampaignNipple();
        } else {
            RandomGameA.StartMiniGame(btn, Bind(this, &BedroomView::NippleClick));
        }
    } else if (btn == "Bedcover") {
        if (IsCampaign()) {
            MyUtils::PlaySound("tg-28");
            Left().BlockButton("Bedcover");
            ShowList(true, kBlankets);
            // The exchange marks the tutorial as seen while reading the old value, so the hand
            // appears on the first press only. BlanketChosen hides it again.
            if (!std::exchange(Progress::tutorial().IsTutorialOdialkoPanel, true)) TutHandOdialkoPanel->SetActive(true);
        } else {
            FreeBedcover();
        }
    } else if (btn == "Mobil") {
        mobilConstructor->Show();
    } else if (btn == "Sharmanka") {
        if (IsCampaign()) {
            HideCloud();
            StartSharmanka();
        } else {
            RandomGameA.StartMiniGame(btn, Bind(this, &BedroomView::StartSharmanka));
        }
    }
}

// One button has three outcomes: with a pacifier game running it throws the pacifier out, with the
// list open it closes the list, and otherwise it plays the voice prompt and opens the list.
void BedroomView::CampaignNipple() {
    if (IsPacifierGameOn()) {
        NipleThrow();
        return;
    }
    if (!Right().IsOpen) {
        // The first opening plays both voice lines. Later ones play just "tg-6", and not while it
        // is still sounding, so quick presses don't stack it.
        if (!std::exchange(Progress::tutorial().IsNipleSound, true)) {
            AudioController::PlaySound({"tg-6", "tg-5"}, StreamGroup::VOICE);
        } else if (!AudioController::IsSoundPlaying("tg-6")) {
            MyUtils::PlaySound("tg-6");
        }
    }
    ShowList(!Right().IsOpen, kPacifiers);
}

// Runs as the action of StartMiniGame and follows the button's state: pressed opens the list,
// released closes it. The end action is set only when the list was opened, because it is what
// closes the panel again.
void BedroomView::NippleClick() {
    ShowList(IsLeftPressed(), kPacifiers);
    if (!IsLeftPressed()) return;
    RandomGameA.EndGameAction = Bind(this, [this] {
        Right().ShowRightPanel(false);
        RandomGameA.EndMiniGame(kListClosingSeconds);
    });
}

void BedroomView::OfferBlankets() {
    if (!IsLeftPressed()) {
        ShowList(false, kPacifiers);
        return;
    }
    ShowList(true, kBlankets);
    RandomGameA.EndGameAction = Bind(this, [this] {
        ShowList(false, kBlankets);
        RandomGameA.EndMiniGame(kListClosingSeconds);
    });
}

// With no blanket on, the button starts a mini-game that offers the list. With one on, it takes
// the blanket off at once, without a list.
void BedroomView::FreeBedcover() {
    if (!IsBlanketOn()) {
        RandomGameA.StartMiniGame("Bedcover", Bind(this, &BedroomView::OfferBlankets));
        return;
    }
    AddVivacityStep();
    RandomGameA.EndMiniGame(kBlanketOffSeconds);
    SetMolloAnimInRandomGame({"1_Yawn"});
    for (const auto& blanket : odijalkos) blanket->SetActive(false);
}

void BedroomView::StartSharmanka() {
    // Once a turn: a second press would start it over and leave the music muted twice.
    if (sharmanka->object().IsActiveSelf()) return;
    if (IsCampaign()) LockLeft();
    RandomGameA.EndGameAction = [] {};
    sharmanka->BeginAndShow();
}

void BedroomView::SharmankaPlayed() {
    if (IsCampaign()) {
        CampaignNextStep();
    } else {
        RandomGameA.EndMiniGame(kListClosingSeconds);
    }
}

// The right panel.

void BedroomView::OnBtnRightPanelItemClick(const std::string& type, const std::string& name) {
    if (type == kPacifiers) ChooseNipple(name);
    if (type == kBlanketType) ChooseBlanket(name);
}

void BedroomView::ChooseNipple(const std::string& name) {
    const std::string skin = MolloControllerBedroom::kNippleSkin + name;
    // The flag set by ShowNippleBtn is read and cleared together, so only one choice takes the
    // bite branch. The next pacifier goes through the ordinary sucking game below.
    if (std::exchange(isNippleAfterMosquito, false)) {
        Right().ShowRightPanel(false);
        Cloud::ShowCloud().Raise(false, "Nipple");
        LockLeft();
        Baby().SetAnims(Clips{"1_Niple2", "1_Niple", "1_NipleThrowSlow"}, skin);
        Baby().HideWince(kCureSeconds);
        Vivacity().Init(kAfterBiteSeconds, kAfterBitePercent, true, Bind(this, [this] {
                            Baby().NextTypeAnim(MolloStan::AfterMobilDay);
                            CampaignNextStep();
                        }));
        return;
    }
    // EndNippleGame is registered twice, here as the mini-game's end action and below as the
    // gauge's callback, so the game finishes the same way from either side.
    RandomGameA.EndGameAction = Bind(this, &BedroomView::EndNippleGame);
    btnSpitOutNipple->object().SetActive(true);
    Baby().SetSkin(skin);
    animMollo->SetClip("1_Niple2");
    animMollo->QueueClip("1_Niple", true);
    if (Cloud::instance->IsShow()) HideCloud();
    // Init is called only for a gauge that has not been started. In any other step Move(true)
    // carries on with the existing run, so a pacifier given back after a throw keeps the progress
    // already made.
    if (Vivacity().indicatorStep == IndicatorPanel::IndicatorStep::None) {
        const float percent = season == Season::Day ? kDayPacifierPercent : kNightPacifierPercent;
        Vivacity().Init(kSuckSeconds, percent, true, Bind(this, &BedroomView::EndNippleGame));
    } else {
        Vivacity().Move(true);
    }
    Right().ShowRightPanel(false);
}

void BedroomView::ChooseBlanket(const std::string& name) {
    const int number = NumberOf(name);
    // Names count from 1 and odijalkos from 0. With four blankets "4" passes and becomes index 3,
    // while "5" or a name without a number is logged and changes nothing.
    if (number < 1 || number > std::ssize(odijalkos)) {
        Log::Error("The bedroom has no blanket \"{}\"", name);
        return;
    }
    HideCloud();
    // Must be checked before ShowBlanket, which turns a blanket on. Swapping one blanket for
    // another therefore adds no step.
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

void BedroomView::CloseRightPanel() {
    if (!IsCampaign()) {
        RandomGameA.NextGameAction = nullptr;
        // NextGameAction is cleared first, so no follow-up is left over from a choice that was
        // never made.
        RandomGameA.EndMiniGame(kNoChoiceSeconds);
    } else if (next == kBlankets) {
        // In the campaign, closing the list while blankets are the current task completes that
        // task. For other tasks it only releases the left buttons, and the task stays open.
        Baby().NextTypeAnim(MolloStan::AfterBedkover);
        CampaignNextStep();
    } else {
        Left().OffChooseAll();
    }
}

void BedroomView::OnClosePanelNoChoseItem() {
    if (next != kBlankets) Left().OffChooseAll();
    if (IsCampaign()) return;
    RandomGameA.NextGameAction = nullptr;
    RandomGameA.EndMiniGame(kNoChoiceSeconds);
}

// The pacifier.

void BedroomView::NipleThrow() {
    // The gauge is turned back rather than stopped, so IsPacifierGameOn can stay true and the next
    // pacifier can resume the same run.
    Vivacity().Move(false);
    Baby().SetAnims("1_NipleThrow", false);
    btnSpitOutNipple->object().SetActive(false);
    Left().OffChooseAll();
    MyUtils::StartTimer(kPromptAgainSeconds, Bind(this, [this] {
                            MyUtils::PlaySound("tg-5");
                            AskFor("Nipple", "Nipple");
                        }));
}

void BedroomView::OnBtnOffNipple(const std::string&) {
    btnSpitOutNipple->object().SetActive(false);
    if (IsCampaign()) {
        Vivacity().Move(false);
        Baby().SetAnims("1_NipleTake", false);
        Left().OffChooseAll();
        MyUtils::StartTimer(kTakeBackSeconds, Bind(this, [this] { AskFor("Nipple", "Nipple"); }));
        return;
    }
    Vivacity().StopIndicator();
    SetMolloAnimInRandomGame({"1_NipleTake"});
    // The pose is reset after 1.25 seconds, ahead of the 1.5 seconds given to EndMiniGame.
    MyUtils::StartTimer(kTakenSeconds, Bind(this, [this] { animMollo->SetToSetupPose(); }));
    RandomGameA.EndMiniGame(kTakenPlaySeconds);
}

void BedroomView::EndNippleGame() {
    btnSpitOutNipple->object().SetActive(false);
    if (!IsCampaign()) {
        // The end action may still be this very method, set by ChooseNipple, so it is replaced
        // with an empty one before EndMiniGame is called.
        RandomGameA.EndGameAction = [] {};
        Vivacity().StopIndicator();
        SetMolloAnimInRandomGame({"1_NipleThrowSlow"});
        RandomGameA.EndMiniGame(kAfterPacifierSeconds);
        return;
    }
    if (season == Season::Night) {
        Baby().SetAnimAfterNiple();
    } else {
        animMollo->SetClip("1_NipleThrowSlow");
        MyUtils::StartTimer(kThrowSeconds, Bind(this, [] { Baby().NextTypeAnim(MolloStan::AfterNippleDay); }));
    }
    Left().OffChooseAll();
    CampaignNextStep();
}

void BedroomView::ShowNippleBtn() {
    MyUtils::StartTimer(1, Bind(this, [this] {
                            // Set inside the timer, together with the request, so a pacifier
                            // chosen before the second is up still counts as an ordinary one.
                            isNippleAfterMosquito = true;
                            AskFor("Nipple", "Nipple");
                        }));
}

// The blankets.

bool BedroomView::IsBlanketOn() const {
    return std::ranges::any_of(odijalkos, [](const auto& blanket) { return blanket->IsActiveSelf(); });
}

void BedroomView::ShowBlanket(int index) const {
    // Exactly one blanket is shown for a valid index. An index outside the range matches none and
    // hides them all.
    for (int each = 0; each < std::ssize(odijalkos); ++each) odijalkos[each]->SetActive(each == index);
}

// Does no range check of its own: "2" shows index 1, while a name without a number gives 0 - 1 =
// -1 and so hides every blanket.
void BedroomView::OnBtnBedcoverClick(const std::string& name) const {
    ShowBlanket(NumberOf(name) - 1);
}

void BedroomView::OnSwipeOdialko() {
    // Free play keeps the blanket on a baby that is still sleepy, but not when taking it off is the one thing to do.
    if (IsFreePlay() && !_isBlanketRow && Vivacity().FillAmountPersent() < kAwakeEnoughPercent) return;
    // Cleared only once a swipe is accepted. Later swipes in free play are again held to the 30
    // percent threshold: 29 is refused, 30 goes through.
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
        // Free play also moves on through CampaignNextStep, but a second later, which leaves time
        // for the yawn.
        MyUtils::StartTimer(kYawnSeconds, Bind(this, &BedroomView::CampaignNextStep));
    }
}

// The mobile.

void BedroomView::CloseMobilConstructor(const std::string& NameTopAnim, const std::string& NameTopSkin,
                                        const std::array<std::string, MobilOld::kToys>& NameBottomSkins) {
    if (Cloud::instance->IsShow()) HideCloud();
    if (IsCampaign()) LockLeft();
    mobil->Show(NameTopAnim, NameTopSkin, NameBottomSkins);
}

// Free play.

void BedroomView::RandomNextStep() {
    LockLeft();
    // The counter moves on before the switch, which looks at the row just left: from 0 it becomes
    // 1 and runs case 0, then 2 runs case 1, then 3 runs the default. The cap keeps it at 3, so
    // every later call lands in the default again.
    stepRandomGame = std::min(stepRandomGame + 1, kLastNightRow);
    switch (stepRandomGame - 1) {
        case 0: OfferLightSwitch(); break;
        case 1:
            EndSlumber();
            ShowCloud("Bedcover");
            // The blanket must come off before anything else can be done.
            _isBlanketRow = true;
            SwipeOdialko->Show(true);
            if (typeGame == TypeGame::Random) TutHandOdialko->SetActive(true);
            break;
        default:
            if (!Vivacity().IsFinish()) {
                OfferEveryActivity();
                break;
            }
            // Both timers start now, so the second delay includes the first: the diaper is soiled
            // at 0.5 seconds, and smoke and cloud follow at 3.
            MyUtils::StartTimer(kPooSeconds, Bind(this, [] { Baby().SetPoo(); }));
            MyUtils::StartTimer(kPooSeconds + kSmellSeconds, Bind(this, [] {
                                    Baby().Smoke->SetActive(true);
                                    ShowCloud("Game" + EnumName(Scenes::Diapers));
                                }));
            IsDayRandom = true;
            LockLeft();
            break;
    }
}

void BedroomView::RandomNexDay() {
    // A room without a LightSwitch skips the bedtime branch even when the gauge is at the bottom,
    // and goes on offering activities.
    if (Vivacity().FillAmountPersent() <= kAsleepPercent && LightSwitch) {
        LockLeft();
        if (LightSwitch->lightOn) {
            OfferLightSwitch();
        } else {
            // The baby is asleep and the light is already off, so the day is over and nothing more
            // is offered.
            IsDayRandom = false;
        }
        return;
    }
    if (Vivacity().FillAmountPersent() < kAwakeEnoughPercent) SwipeOdialko->Show(false);
    OfferEveryActivity();
}

// Builds one long queue: the given clips, five rounds of an idle block, then the first clip again.
// With {"1_Yawn"} and a block of two clips that makes 1 + 10 + 1 = 12 entries.
void BedroomView::SetMolloAnimInRandomGame(const Clips& nameAnims) {
    const float activity = Vivacity().FillAmountPersent();
    const bool isNight = season == Season::Night;
    // The dozing block is for night with a low gauge. A livelier baby at night gets the daytime
    // clips, hence the fixed Season::Day.
    const Clips block =
        isNight && activity <= kDozyActivity ? Repeated(kDozing, 2) : ClipsForActivity(activity, Season::Day);
    Clips clips = nameAnims;
    for (int round = 0; round < kIdleRounds; ++round) clips.insert(clips.end(), block.begin(), block.end());
    // Each entry plays through before the next; the first comes back at the end and loops.
    clips.push_back(clips.front());
    OlderBaby& baby = Baby();
    baby.AddAnim(clips);
    // Comes after AddAnim, so the clips are already handed over when RandomNexDay changes what the
    // child may do.
    if (isNight && activity <= kAsleepPercent) RandomNexDay();
}

}  // namespace nursery::bedroom
