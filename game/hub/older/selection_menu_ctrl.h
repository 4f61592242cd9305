#pragma once

#include <array>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/render/particles/particle_system.h"
#include "game/state/clouds/wish_cloud.h"
#include "game/state/record/babyes.h"

namespace nursery::hub {

/// The older hub: six babies sit in a row, and those with a task think of it and take a touch, which starts its room.
/// Each visit it reads what has happened from the save record: it praises finished tasks, brings the gift after every
/// third, lets babies sleep and wake, and gives at most one new task. It pays no coins. Every array is by `SlotOf`.
class SelectionMenuCtrl final : public Component {
public:
    template <class T>
    using PerSlot = std::array<T, kBabyCount>;

    static inline Ref<SelectionMenuCtrl> instance;

    // Set by the scene.
    Ref<SceneObject> objPausePanel;
    // A field for each baby and one for its wish cloud; `Anim` and `WishCloudOf` find them by slot.
    Ref<Skeleton> animPuppy;
    Ref<Skeleton> animKitty;
    Ref<Skeleton> animTiba;
    Ref<Skeleton> animPanda;
    Ref<Skeleton> animGiraffe;
    Ref<Skeleton> animUnicorn;
    Ref<WishCloud> _wishCloudPuppy;
    Ref<WishCloud> _wishCloudKitty;
    Ref<WishCloud> _wishCloudTiba;
    Ref<WishCloud> _wishCloudPanda;
    Ref<WishCloud> _wishCloudGiraffe;
    Ref<WishCloud> _wishCloudUnicorn;
    /// What moves between the two places; it carries the sleep effect.
    PerSlot<Ref<SceneObject>> objAssembly;
    PerSlot<Ref<ParticleSystem>> sleepEffects;
    PerSlot<Ref<Transform>> objPointIdle;
    PerSlot<Ref<Transform>> objPointSleep;
    /// Its children are the blankets, in the order of the record's index.
    PerSlot<Ref<SceneObject>> objOdejalka;
    /// Each has a `BtnChoiceBaby` and a collider.
    PerSlot<Ref<SceneObject>> objButtons;
    /// By `TasksNames`.
    std::vector<Sprite> wishIcon;
    float timeCryingMin = 2;
    float timeCryingMax = 5;

    /// The slots chosen for a new task in this visit.
    std::vector<int> Selected;
    /// The tasks wished for in this visit, with 6 for a sleeper.
    std::vector<int> WhatsTasks;
    /// The slots with a task once the visit has begun. The nanny walks among them.
    std::vector<int> ChildWithTask;
    std::vector<int> ChildWithoutTask;
    bool isButtonEnabled = true;
    /// The last baby to be praised.
    int whoIsCoin = -1;
    /// The slot drawn for a new task in this visit.
    int MRandToWhom = -1;

    Ref<Skeleton>& Anim(int slot);
    Ref<WishCloud>& WishCloudOf(int slot);

    /// Shows or hides every baby's button; the gift hides them while it shows.
    void IsEnableBabysButtons(bool isEnabled);
    bool RandCrying(Babyes babyType) const;
    std::vector<int> GetNotAssignedTasks(bool isRuleA) const;
    void PraisePhrases() const;
    void WhatKindOfPanelToShow() const;

    // Each baby's look at the start of a visit: asleep under its blanket, or awake, and crying now and then if it
    // wants something. The start sequence calls them in slot order.
    void ConditionsWithoutTask_Puppy() { ShowLook(Babyes::Puppy); }
    void ConditionsWithoutTask_Kitty() { ShowLook(Babyes::Kitty); }
    void ConditionsWithoutTask_Tiba() { ShowLook(Babyes::Tiba); }
    void ConditionsWithoutTask_Panda() { ShowLook(Babyes::Panda); }
    void ConditionsWithoutTask_Giraffe() { ShowLook(Babyes::Giraffe); }
    void ConditionsWithoutTask_Unicorn() { ShowLook(Babyes::Unicorn); }
    // Each baby's new task: to be woken, if it sleeps, or one that the others do not want.
    void TaskGenerator_Puppy() { GenerateTask(Babyes::Puppy); }
    void TaskGenerator_Kitty() { GenerateTask(Babyes::Kitty); }
    void TaskGenerator_Tiba() { GenerateTask(Babyes::Tiba); }
    void TaskGenerator_Panda() { GenerateTask(Babyes::Panda); }
    void TaskGenerator_Giraffe() { GenerateTask(Babyes::Giraffe); }
    void TaskGenerator_Unicorn() { GenerateTask(Babyes::Unicorn); }

    // For the scene's controls.
    void EnableBabyButtons();
    void DisableBabyButtons();
    void TestShowBonuses() const;
    void EnableAllSkeloPersons() { SetSkeletonsActive(true); }
    void DisableAllSkeloPersons() { SetSkeletonsActive(false); }
    /// How many babies sleep.
    int MuchLastedStepsWith_SIX() const;
    /// "" for what is no task.
    static std::string SwitchTask(int task);
    // Each baby's history moves on by its current task, as when it finishes it.
    static void SavingAndShiftTasks_Puppy() { ShiftTasks(Babyes::Puppy); }
    static void SavingAndShiftTasks_Kitty() { ShiftTasks(Babyes::Kitty); }
    static void SavingAndShiftTasks_Tiba() { ShiftTasks(Babyes::Tiba); }
    static void SavingAndShiftTasks_Panda() { ShiftTasks(Babyes::Panda); }
    static void SavingAndShiftTasks_Giraffe() { ShiftTasks(Babyes::Giraffe); }
    static void SavingAndShiftTasks_Unicorn() { ShiftTasks(Babyes::Unicorn); }
    static void IncrementForFinish();

private:
    void Wake() override;
    void Start() override { Init(); }
    void Update() override;

    void Init();
    void StartLaunchAndMonitor_ForAllChar();
    void CompletedTaskAndChargingScore();
    void ConditionsBabysWithoutTasks();
    void ShowLook(Babyes baby);
    void FreeBayesAddingInArrayChildWithoutTask();
    void SaveBabyesMonitoringTasks();
    void SkipTasksForSleepingBabyes();
    void LimitSleepingTasks();
    void DistributionForWhom();
    /// Gives the drawn baby a task, if it is still free.
    void MainCheckChildForNewTask();
    void GenerateTask(Babyes baby);
    void BabyesWithTask();
    static void ShiftTasks(Babyes baby);

    static bool IsSleeping(int slot);
    void ShowSleeping(int slot, bool isSleeping);
    void CryOrIdle(int slot);
    void ShowWish(int slot, int task);
    void SetButtonCollider(int slot, bool isEnabled);
    void SetSkeletonsActive(bool isActive);
    static bool IsGiftHidingButtons();
};

}  // namespace nursery::hub
