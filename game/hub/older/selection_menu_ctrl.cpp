/*
 * Plays one visit to the older hub, mostly in a single pass at its start, with the save record as
 * the source of what each baby does. `Init` shuts all the colliders, praises finished tasks, shows
 * each baby asleep or awake, gathers the free babies and the current wishes, releases babies that
 * have slept long enough and then gives out at most one new task. The steps pass their results on
 * through the record and through `WhatsTasks` and `ChildWithoutTask`, so their order matters.
 * Afterwards `Update` keeps the buttons in step with the pause panel and the gift.
 */
#include "game/hub/older/selection_menu_ctrl.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "framework/services/audio/audio_controller.h"
#include "game/hub/older/bonuses_goods_panel.h"
#include "game/hub/older/hub_babies.h"
#include "game/hub/older/task_draw.h"
#include "game/state/record/progress.h"
#include "game/state/utils/my_utils.h"

namespace nursery::hub {
namespace {

// These are values of the record's `ChildTaskControl`; a sleeping baby has `GameRecord::kAsleep`
// there instead.
constexpr int kFree = 0;
constexpr int kHasTask = 1;
// In `CompletedTaskControlArray`, 0 is a finished task still to be praised and this is one already
// dealt with.
constexpr int kSeen = 1;
constexpr int kPraiseFirst = 10;
constexpr int kPraiseLast = 13;
constexpr float kCryingVolume = 0.5f;
constexpr int kWake = static_cast<int>(TasksNames::TG_To_wake);
constexpr int kSleep = static_cast<int>(TasksNames::TG_Put_to_sleep);

// The fields of each slot's baby and wish cloud, in slot order.
constexpr std::array kAnims{&SelectionMenuCtrl::animPuppy,   &SelectionMenuCtrl::animKitty,
                            &SelectionMenuCtrl::animTiba,    &SelectionMenuCtrl::animPanda,
                            &SelectionMenuCtrl::animGiraffe, &SelectionMenuCtrl::animUnicorn};
constexpr std::array kWishClouds{&SelectionMenuCtrl::_wishCloudPuppy,   &SelectionMenuCtrl::_wishCloudKitty,
                                 &SelectionMenuCtrl::_wishCloudTiba,    &SelectionMenuCtrl::_wishCloudPanda,
                                 &SelectionMenuCtrl::_wishCloudGiraffe, &SelectionMenuCtrl::_wishCloudUnicorn};
// Each slot's baby's look and new task, in slot order.
constexpr std::array kLooks{
    &SelectionMenuCtrl::ConditionsWithoutTask_Puppy,   &SelectionMenuCtrl::ConditionsWithoutTask_Kitty,
    &SelectionMenuCtrl::ConditionsWithoutTask_Tiba,    &SelectionMenuCtrl::ConditionsWithoutTask_Panda,
    &SelectionMenuCtrl::ConditionsWithoutTask_Giraffe, &SelectionMenuCtrl::ConditionsWithoutTask_Unicorn};
constexpr std::array kTaskGenerators{
    &SelectionMenuCtrl::TaskGenerator_Puppy,   &SelectionMenuCtrl::TaskGenerator_Kitty,
    &SelectionMenuCtrl::TaskGenerator_Tiba,    &SelectionMenuCtrl::TaskGenerator_Panda,
    &SelectionMenuCtrl::TaskGenerator_Giraffe, &SelectionMenuCtrl::TaskGenerator_Unicorn};

GameRecord& Record() {
    return Progress::game();
}

// Returns a reference, so assigning to the result changes the save record itself.
int& TaskControl(int slot) {
    return Record().ChildTaskControl.at(static_cast<std::size_t>(slot));
}

Babyes BabyOf(int slot) {
    return kBabiesBySlot.at(static_cast<std::size_t>(slot));
}

int SlotOfBaby(Babyes baby) {
    return static_cast<int>(SlotOf(baby));
}

int CurrentTask(int slot) {
    return Record().currentTask[BabyOf(slot)];
}

std::vector<int> SlotsWithControl(int control) {
    std::vector<int> slots;
    for (int slot = 0; slot < kBabyCount; ++slot) {
        if (TaskControl(slot) == control) slots.push_back(slot);
    }
    return slots;
}

/// Every baby's, whether or not it has a task now.
std::vector<int> StoredTasks() {
    std::vector<int> tasks;
    tasks.reserve(std::size(kBabiesBySlot));
    for (const Babyes baby : kBabiesBySlot) tasks.push_back(Record().currentTask[baby]);
    return tasks;
}

}  // namespace

Ref<Skeleton>& SelectionMenuCtrl::Anim(int slot) {
    return this->*kAnims.at(static_cast<std::size_t>(slot));
}

Ref<WishCloud>& SelectionMenuCtrl::WishCloudOf(int slot) {
    return this->*kWishClouds.at(static_cast<std::size_t>(slot));
}

void SelectionMenuCtrl::Wake() {
    instance = this;
    // The record gets this name even when the scene was loaded as `SelectionMenu`.
    Record().CurentScene = Scenes::NewSelectionMenu;
}

void SelectionMenuCtrl::Init() {
    isButtonEnabled = true;
    for (int slot = 0; slot < kBabyCount; ++slot) {
        // Everyone starts untouchable; the colliders come back on below for babies that have a
        // task or are given one.
        SetButtonCollider(slot, false);
        objOdejalka[slot]->SetActive(false);
    }
    StartLaunchAndMonitor_ForAllChar();
    CompletedTaskAndChargingScore();
    ConditionsBabysWithoutTasks();
    FreeBayesAddingInArrayChildWithoutTask();
    SaveBabyesMonitoringTasks();
    SkipTasksForSleepingBabyes();
    LimitSleepingTasks();
    DistributionForWhom();
    BabyesWithTask();
}

void SelectionMenuCtrl::StartLaunchAndMonitor_ForAllChar() {
    GameRecord& game = Record();
    // A first launch counts as a finished task, so that a new game can hand out its first wish. On
    // later visits the flag starts false and only a finished task raises it.
    game.isCompletedSomeOneTask = game.isFirstLaunch;
    if (!game.isFirstLaunch) return;
    // `IsSleeping` looks at the first entry, which is not the sleep task here, so every baby
    // begins awake.
    for (auto& history : game.savedSteps.slots) history = {1, 2, 3};
    for (int& completed : game.CompletedTaskControlArray) completed = kSeen;
    std::ranges::fill(game.ChildOdejalkaControl, 0);
    game.isFirstLaunch = false;
}

void SelectionMenuCtrl::CompletedTaskAndChargingScore() {
    for (int slot = 0; slot < kBabyCount; ++slot) {
        int& completed = Record().CompletedTaskControlArray.at(static_cast<std::size_t>(slot));
        if (completed != 0) continue;
        whoIsCoin = slot;
        WhatKindOfPanelToShow();
        // Marked at once, so the same task is not praised again on the next visit.
        completed = kSeen;
        Record().isCompletedSomeOneTask = true;
    }
}

void SelectionMenuCtrl::WhatKindOfPanelToShow() const {
    PraisePhrases();
    // The count is only read here. At 0 the gift may open; at 1 or 2 the visit brings just the
    // praise.
    if (Record().isWinWithoutBonus || Record().quantityCompletedTasks != 0) return;
    if (BonusesGoodsPanel::instance) BonusesGoodsPanel::instance->RandomForBonuses();
}

void SelectionMenuCtrl::PraisePhrases() const {
    // The upper bound is exclusive, hence the added one: the phrases run from 10 to 13.
    const int phrase = Random::Range(kPraiseFirst, kPraiseLast + 1);
    if (!Record().isWinWithoutBonus) AudioController::PlayVoice("uv-mh-" + std::to_string(phrase));
}

void SelectionMenuCtrl::ConditionsBabysWithoutTasks() {
    for (const auto look : kLooks) (this->*look)();
}

bool SelectionMenuCtrl::IsSleeping(int slot) {
    // The baby's history decides, not its task control, so a sleeper that already wishes to be
    // woken still counts as asleep.
    return Record().savedSteps[BabyOf(slot)].at(0) == kSleep;
}

void SelectionMenuCtrl::ShowLook(Babyes baby) {
    const int slot = SlotOfBaby(baby);
    const bool isSleeping = IsSleeping(slot);
    ShowSleeping(slot, isSleeping);
    if (isSleeping) {
        Anim(slot)->SetClip(kSleepClip, true);
    } else if (baby != Babyes::Tiba) {
        // Tiba's clip is left to the crying roll, or to the one that her figure wakes with.
        Anim(slot)->SetClip(kHubBabies[slot].idleClip, true);
    }
    // A baby waiting to be woken keeps its sleeping look. One with any other task goes on to be
    // shown awake, even if its history begins with sleep.
    if (TaskControl(slot) != kHasTask || CurrentTask(slot) == kWake) return;
    CryOrIdle(slot);
    ShowSleeping(slot, false);
}

void SelectionMenuCtrl::ShowSleeping(int slot, bool isSleeping) {
    SceneObject& blanket = *objOdejalka[slot];
    blanket.SetActive(isSleeping);
    if (isSleeping) {
        const int chosen = Record().GetBlanketByType(BabyOf(slot));
        // Exactly the chosen blanket stays on; an index beyond the children would leave none
        // showing.
        for (int each = 0; each < blanket.ChildCount(); ++each) blanket.Child(each).SetActive(each == chosen);
    }
    // Only the assembly moves, taking the rig and the sleep effect with it. The button and the
    // wish cloud belong to the seat and stay put.
    objAssembly[slot]->transform().SetPosition((isSleeping ? objPointSleep : objPointIdle)[slot]->Position());
    ParticleSystem& effect = *sleepEffects[slot];
    if (isSleeping) {
        effect.object().SetActive(true);
        effect.Play();
    } else {
        effect.Stop();
    }
}

void SelectionMenuCtrl::CryOrIdle(int slot) {
    const HubBabyLook& look = kHubBabies[slot];
    Skeleton& anim = *Anim(slot);
    if (!RandCrying(look.baby)) {
        anim.SetClip(look.idleClip, true);
        return;
    }
    AudioController::Release(StreamGroup::FX);
    // The sound loops, so the timer below has to stop it, by default after 2 to 5 seconds.
    AudioController::PlaySound(look.cryingSound, StreamGroup::FX, kCryingVolume, /*loop=*/true);
    anim.SetClip(look.cryClip, true);
    // The callback runs after this method has returned, so it carries its own copy of `look`;
    // `anim` refers to the rig itself, not to a local object.
    MyUtils::StartTimer(Random::Range(timeCryingMin, timeCryingMax), Bind(anim, [&anim, look] {
                            AudioController::StopSound(look.cryingSound, StreamGroup::FX);
                            anim.SetClip(look.idleClip, true);
                        }));
}

bool SelectionMenuCtrl::RandCrying(Babyes babyType) const {
    // The degree works as a percentage: at 30 the draws 0 to 29 cry, which is 30 in 100. `IsBaby`
    // comes first, so that no degree is looked up for a value that is no baby.
    return IsBaby(babyType) && Random::Range(0, 100) < Record()._degreeCrying[babyType];
}

void SelectionMenuCtrl::FreeBayesAddingInArrayChildWithoutTask() {
    // Taken before any sleeper is released, so a baby freed later in this visit is passed over
    // while another one is free.
    ChildWithoutTask = SlotsWithControl(kFree);
}

void SelectionMenuCtrl::SaveBabyesMonitoringTasks() {
    // From here on the list holds this visit's wishes, which both the release of sleepers and the
    // draw under rule B depend on.
    WhatsTasks.clear();
    for (const int slot : SlotsWithControl(kHasTask)) {
        ShowWish(slot, CurrentTask(slot));
        WhatsTasks.push_back(CurrentTask(slot));
        SetButtonCollider(slot, true);
    }
}

void SelectionMenuCtrl::ShowWish(int slot, int task) {
    // A stored task that is none of the seven shows the first wish.
    WishCloudOf(slot)->ShowCloud(wishIcon.at(static_cast<std::size_t>(IndexOrDefault(task, wishIcon.size()))));
}

void SelectionMenuCtrl::SkipTasksForSleepingBabyes() {
    // While some baby already wishes to be woken, all the sleepers sleep on.
    if (std::ranges::find(WhatsTasks, kWake) != WhatsTasks.end()) return;
    for (const int slot : SlotsWithControl(GameRecord::kAsleep)) {
        int& sleptThrough = Record().QuantityCtrlBabyesArray.at(static_cast<std::size_t>(slot));
        // With a count of 1 the baby sleeps on; with 2 it becomes free and the count returns to 0.
        // Its history still begins with sleep, so a task given to it now is to be woken.
        if (sleptThrough <= 1) continue;
        TaskControl(slot) = kFree;
        sleptThrough = 0;
    }
}

void SelectionMenuCtrl::LimitSleepingTasks() {
    // One entry is enough however many sleep: it keeps rule B from drawing sleep for another baby.
    // It must come after the release above, so that only those still asleep count.
    if (!SlotsWithControl(GameRecord::kAsleep).empty()) WhatsTasks.push_back(kSleep);
}

void SelectionMenuCtrl::DistributionForWhom() {
    // Without a free baby or a task finished since the last visit, nobody gets a new wish.
    if (SlotsWithControl(kFree).empty() || !Record().isCompletedSomeOneTask) return;
    // A baby released from sleep in this visit may be the only free one.
    if (ChildWithoutTask.empty()) ChildWithoutTask = SlotsWithControl(kFree);
    MRandToWhom = Random::Pick(ChildWithoutTask);
    Selected = {MRandToWhom};
    MainCheckChildForNewTask();
}

void SelectionMenuCtrl::MainCheckChildForNewTask() {
    if (TaskControl(MRandToWhom) != kFree) return;
    (this->*kTaskGenerators.at(static_cast<std::size_t>(MRandToWhom)))();
    SetButtonCollider(MRandToWhom, true);
}

void SelectionMenuCtrl::GenerateTask(Babyes baby) {
    const int slot = SlotOfBaby(baby);
    // A sleeper always gets this task and skips the draw.
    int task = kWake;
    if (IsSleeping(slot)) {
        Record().isOnceTaskToWake = true;
    } else {
        // `ShowLook` gave this baby no chance to cry, as it had no task then.
        CryOrIdle(slot);
        std::vector<int> candidates = GetNotAssignedTasks(kHubBabies[slot].drawsByRuleA);
        // Rule A runs out once the six stored tasks all differ; rule B always leaves one, as at most five are wished.
        if (candidates.empty()) candidates = GetNotAssignedTasks(false);
        task = Random::Pick(candidates);
    }
    // Stored only after the draw, so under rule A the baby's own previous task still counted as
    // taken.
    Record().SetBabyCurrentTask(baby, task);
    ShowWish(slot, task);
    TaskControl(slot) = kHasTask;
    WhatsTasks.push_back(task);
}

std::vector<int> SelectionMenuCtrl::GetNotAssignedTasks(bool isRuleA) const {
    return TasksNotIn(isRuleA ? StoredTasks() : WhatsTasks);
}

void SelectionMenuCtrl::BabyesWithTask() {
    // Runs last in `Init`, so the baby that has just been given a task is included when the nanny
    // reads the list.
    ChildWithTask = SlotsWithControl(kHasTask);
}

void SelectionMenuCtrl::SetButtonCollider(int slot, bool isEnabled) {
    objButtons[slot]->Get<Collider2D>().SetEnabled(isEnabled);
}

void SelectionMenuCtrl::IsEnableBabysButtons(bool isEnabled) {
    // This switches whole objects and leaves their colliders as they were, so a baby without a
    // task still takes no touch once the buttons return.
    for (const auto& button : objButtons) button->SetActive(isEnabled);
}

void SelectionMenuCtrl::Update() {
    const bool isPaused = objPausePanel && objPausePanel->IsActiveInHierarchy();
    // The two flags are opposites while nothing changes. Being equal means that the pause panel
    // has just opened or closed, so the buttons are switched once and not on every frame.
    if (isPaused == isButtonEnabled) {
        isButtonEnabled = !isPaused;
        // A gift that opened or is about to open keeps them off until its OK, paused or not meanwhile.
        IsEnableBabysButtons(isButtonEnabled && !IsGiftHidingButtons());
    }
}

bool SelectionMenuCtrl::IsGiftHidingButtons() {
    return BonusesGoodsPanel::instance && BonusesGoodsPanel::instance->IsHidingBabyButtons();
}

void SelectionMenuCtrl::EnableBabyButtons() {
    if (isButtonEnabled) return;
    isButtonEnabled = true;
    IsEnableBabysButtons(true);
}

void SelectionMenuCtrl::DisableBabyButtons() {
    if (!isButtonEnabled) return;
    isButtonEnabled = false;
    IsEnableBabysButtons(false);
}

void SelectionMenuCtrl::TestShowBonuses() const {
    if (BonusesGoodsPanel::instance) BonusesGoodsPanel::instance->RandomForBonuses();
}

void SelectionMenuCtrl::SetSkeletonsActive(bool isActive) {
    for (int slot = 0; slot < kBabyCount; ++slot) Anim(slot)->object().SetActive(isActive);
}

int SelectionMenuCtrl::MuchLastedStepsWith_SIX() const {
    int sleepers = 0;
    // Counted by history, so sleepers with a wish to be woken are included.
    for (int slot = 0; slot < kBabyCount; ++slot) sleepers += IsSleeping(slot) ? 1 : 0;
    return sleepers;
}

std::string SelectionMenuCtrl::SwitchTask(int task) {
    // The range is checked before the cast, so that no number outside the enum reaches `EnumName`.
    return task >= kWake && task <= kSleep ? EnumName(static_cast<TasksNames>(task)) : "";
}

void SelectionMenuCtrl::ShiftTasks(Babyes baby) {
    Record().SavingAndShiftTasks(baby);
}

void SelectionMenuCtrl::IncrementForFinish() {
    Record().IncrementForFinish();
}

}  // namespace nursery::hub
