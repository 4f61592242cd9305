#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "engine/animation/skeleton.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/state/campaign/game_manager.h"
#include "tests/playthroughs/older_hub/hub_visit.h"

namespace nursery::hub {
namespace {

constexpr int kWake = static_cast<int>(TasksNames::TG_To_wake);
constexpr int kSleep = static_cast<int>(TasksNames::TG_Put_to_sleep);

/// Every group's first item is marked from the start.
long GoodsGiven() {
    long given = 0;
    for (const auto& group : Progress::prices().groups) given += std::ranges::count(group.unlocked, true) - 1;
    return given;
}

void CloseAnyGift(Game& game) {
    if (IsGiftShown(game)) game.Tap("Gift/Panel/Box/Ok");
}

class OlderHubSeeds : public testing::TestWithParam<std::uint32_t> {};

TEST_P(OlderHubSeeds, TheFirstVisitGivesOneBabyATaskAndOnlyItsButtonTakesATouch) {
    {
        Game game(Older({.seed = GetParam()}));
        Visit(game);
        game.Look("first visit");
        ASSERT_EQ(BabiesWithTask().size(), 1U);
        const int slot = BabiesWithTask().front();
        const int task = Progress::game().currentTask.slots.at(static_cast<std::size_t>(slot));
        EXPECT_GE(task, 1);
        EXPECT_LE(task, kSleep);
        EXPECT_FALSE(IsPraising(game));
        EXPECT_FALSE(IsGiftShown(game));
        for (int each = 0; each < kBabyCount; ++each) EXPECT_EQ(game.IsTarget(ButtonOf(each)), each == slot);
    }
}

INSTANTIATE_TEST_SUITE_P(OlderHub, OlderHubSeeds, testing::Values(1U, 7U, 21U));

TEST(OlderHub, ATouchStartsTheRoomOfTheTaskAndAnUnfinishedVisitKeepsIt) {
    Game game(Older());
    Visit(game);
    const int slot = BabiesWithTask().front();
    const Babyes baby = kBabiesBySlot.at(static_cast<std::size_t>(slot));
    const int task = Progress::game().GetBabyCurrentTask(baby);
    game.Tap(ButtonOf(slot));
    game.WaitForScene(EnumName(GameManager::instance().CampaignItem().scena));
    EXPECT_EQ(Progress::game().ChoosedBabyes, baby);
    EXPECT_EQ(Progress::game().CurentCampaignStep, task);

    Visit(game);
    EXPECT_EQ(BabiesWithTask(), std::vector{slot});
    EXPECT_EQ(Progress::game().GetBabyCurrentTask(baby), task);
    EXPECT_FALSE(IsPraising(game));
    EXPECT_TRUE(game.IsTarget(ButtonOf(slot)));
}

TEST(OlderHub, EachFinishedTaskIsPraisedAndEveryThirdBringsTheGift) {
    Game game(Older());
    Visit(game);
    for (int finished = 1; finished <= 6; ++finished) {
        FinishTaskOf(BabiesWithTask().front());
        game.Open(kOlderHub);
        EXPECT_TRUE(IsPraising(game)) << finished;
        game.Wait(1);
        EXPECT_EQ(IsGiftShown(game), finished % 3 == 0) << finished;
        if (!IsGiftShown(game)) continue;
        game.Wait(1.5f);
        game.Look("gift");
        EXPECT_FALSE(game.IsTarget(ButtonOf(BabiesWithTask().front())));
        game.Tap("Gift/Panel/Box/Ok");
        EXPECT_FALSE(IsGiftShown(game));
        EXPECT_TRUE(game.IsTarget(ButtonOf(BabiesWithTask().front())));
    }
}

TEST(OlderHub, TwoTasksFinishedSinceTheLastVisitAreBothSeenWithOneGiftAtMost) {
    Game game(Older());
    Visit(game);
    GameRecord& record = Progress::game();
    record.ChildTaskControl = {1, 0, 0, 1, 0, 0};
    record.currentTask.slots = {2, 0, 0, 4, 0, 0};
    record.quantityCompletedTasks = 1;
    FinishTaskOf(0);
    FinishTaskOf(3);
    game.Open(kOlderHub);
    EXPECT_TRUE(IsPraising(game));
    game.Wait(1);
    EXPECT_TRUE(IsGiftShown(game));
    EXPECT_EQ(record.CompletedTaskControlArray, std::vector<int>(kBabyCount, 1));
    // The second finished task would bring another gift; one visit gives one.
    EXPECT_EQ(GoodsGiven(), 1);
}

TEST(OlderHub, AWinWithoutBonusIsSeenButNeitherPraisedNorRewarded) {
    Game game(Older());
    Visit(game);
    Progress::game().quantityCompletedTasks = 2;
    FinishTaskOf(BabiesWithTask().front());
    Progress::game().isWinWithoutBonus = true;
    Visit(game);
    EXPECT_FALSE(IsPraising(game));
    EXPECT_FALSE(IsGiftShown(game));
    EXPECT_EQ(BabiesWithTask().size(), 1U);
}

/// Whatever tasks are finished, in any order, the hub never runs out of babies with a task.
TEST_P(OlderHubSeeds, ThirtyVisitsInARowNeverLeaveTheHubWithoutATask) {
    {
        const std::uint32_t seed = GetParam();
        Game game(Older({.seed = seed}));
        Visit(game);
        for (int visit = 0; visit < 30; ++visit) {
            ASSERT_FALSE(BabiesWithTask().empty()) << "seed " << seed << ", visit " << visit;
            // The newest task goes first, so that older ones pile up as they would for a child who picks and chooses.
            FinishTaskOf(BabiesWithTask().back());
            Visit(game);
            CloseAnyGift(game);
        }
    }
}

TEST(OlderHub, WhenRuleAHasNoTaskLeftRuleBGivesOne) {
    Game game(Older());
    Visit(game);
    GameRecord& record = Progress::game();
    // Every baby's last task differs, and only Puppy, who draws by rule A, is free.
    record.currentTask.slots = {1, 2, 3, 4, 5, 6};
    record.ChildTaskControl = {0, 1, 1, 1, 1, 1};
    record.CompletedTaskControlArray = {1, 1, 1, 1, 1, 1};
    record.savedSteps.slots.fill({1, 2, 3});
    record.isCompletedSomeOneTask = true;
    record.CompletedTaskControlArray.at(0) = 0;
    Visit(game);
    EXPECT_EQ(BabiesWithTask().size(), 6U);
    // The one task that no other baby wishes for.
    EXPECT_EQ(record.currentTask.slots.at(0), static_cast<int>(TasksNames::TG_Change_the_diaper));
}

TEST(OlderHub, ASleeperWakesAfterTwoTasksAndIsTheOnlyOneLeftToBeGivenOne) {
    Game game(Older());
    Visit(game);
    GameRecord& record = Progress::game();
    // Tiba has just been put to sleep, and every other baby has a task.
    record.currentTask.slots = {1, 2, 6, 3, 4, 5};
    record.ChildTaskControl = {1, 1, 1, 1, 1, 1};
    FinishTaskOf(2);
    Visit(game);
    ASSERT_EQ(record.ChildTaskControl.at(2), GameRecord::kAsleep);
    ASSERT_EQ(record.savedSteps.slots.at(2).at(0), kSleep);
    EXPECT_TRUE(game.IsActive("Babies/Seat2/Bed"));
    EXPECT_FALSE(game.IsTarget(ButtonOf(2)));
    game.Look("Tiba asleep");

    FinishTaskOf(0);
    Visit(game);
    FinishTaskOf(1);
    // She is released in this visit, when she was not free as the list was taken: she is drawn all the same.
    record.ChildTaskControl = {1, 1, GameRecord::kAsleep, 1, 1, 1};
    Visit(game);
    CloseAnyGift(game);
    EXPECT_EQ(record.currentTask.slots.at(2), kWake);
    EXPECT_TRUE(game.IsTarget(ButtonOf(2)));
    EXPECT_TRUE(game.IsActive("Babies/Seat2/Bed"));
    game.Look("Tiba wants to be woken");
}

TEST(OlderHub, NoOtherBabyIsPutToSleepWhileOneSleeps) {
    Game game(Older({.seed = 5}));
    Visit(game);
    GameRecord& record = Progress::game();
    for (int visit = 0; visit < 12; ++visit) {
        record.currentTask.slots.at(2) = kSleep;
        record.savedSteps.slots.at(2).at(0) = kSleep;
        record.ChildTaskControl.at(2) = GameRecord::kAsleep;
        record.QuantityCtrlBabyesArray.at(2) = 0;
        FinishTaskOf(BabiesWithTask().front());
        Visit(game);
        CloseAnyGift(game);
        for (const int slot : BabiesWithTask())
            EXPECT_NE(record.currentTask.slots.at(static_cast<std::size_t>(slot)), kSleep);
    }
}

TEST(OlderHub, StoredValuesOutOfRangeShowTheFirstWishAndBlanket) {
    Game game(Older());
    Visit(game);
    GameRecord& record = Progress::game();
    record.currentTask.slots.at(1) = 42;
    record.ChildTaskControl.at(1) = 1;
    record.savedSteps.slots.at(3).at(0) = kSleep;
    record.ChildTaskControl.at(3) = GameRecord::kAsleep;
    record.ChildOdejalkaControl.at(3) = -7;
    Visit(game);
    EXPECT_TRUE(game.IsActive("Babies/Seat1/Wish/WishCloud"));
    EXPECT_TRUE(game.IsActive("Babies/Seat3/Bed/Stars"));
}

TEST(OlderHub, ThePauseDialogHidesTheButtons) {
    Game game(Older());
    Visit(game);
    const std::string button = ButtonOf(BabiesWithTask().front());
    game.Tap("Hud/Pause");
    game.Wait(1);
    EXPECT_FALSE(game.IsActive(button));
    game.Tap("Resume");
    game.Wait(1);
    EXPECT_TRUE(game.IsTarget(button));
}

// The hub is the older babies' house: the pause dialog's Home leaves for the menu, as the hub's own button does, and
// does not come back to the hub.
TEST(OlderHub, ThePauseDialogsHomeLeavesForTheMenu) {
    Game game(Older());
    Visit(game);
    game.Tap("Hud/Pause");
    game.Wait(1);
    game.Tap("PausePanel/Dialog/Home");
    game.WaitForScene("MainMenu");
}

TEST(OlderHub, TheNannyWalksToEachBabyWithATaskInTurn) {
    Game game(Older());
    Visit(game);
    GameRecord& record = Progress::game();
    record.ChildTaskControl = {0, 1, 0, 0, 1, 0};
    record.currentTask.slots = {0, 2, 0, 0, 4, 0};
    Visit(game);
    const auto nannyAt = [&] { return game.Find("Nanny").transform().Position().x; };
    game.Wait(4.5f);
    EXPECT_NEAR(nannyAt(), game.Find("NannyPoints/Nanny1").transform().Position().x, 0.01f);
    game.Wait(10);
    EXPECT_NEAR(nannyAt(), game.Find("NannyPoints/Nanny4").transform().Position().x, 0.01f);
    game.Wait(10);
    EXPECT_NEAR(nannyAt(), game.Find("NannyPoints/Nanny1").transform().Position().x, 0.01f);
}

/// One baby's own steps: its look, its new task and the shift of its history.
struct OwnSteps {
    Babyes baby;
    void (SelectionMenuCtrl::*look)();
    void (SelectionMenuCtrl::*newTask)();
    void (*shift)();
};

// In the order of `Babyes`, which is not that of the slots.
constexpr std::array<OwnSteps, kBabyCount> kOwnSteps{{
    {Babyes::Tiba, &SelectionMenuCtrl::ConditionsWithoutTask_Tiba, &SelectionMenuCtrl::TaskGenerator_Tiba,
     &SelectionMenuCtrl::SavingAndShiftTasks_Tiba},
    {Babyes::Kitty, &SelectionMenuCtrl::ConditionsWithoutTask_Kitty, &SelectionMenuCtrl::TaskGenerator_Kitty,
     &SelectionMenuCtrl::SavingAndShiftTasks_Kitty},
    {Babyes::Puppy, &SelectionMenuCtrl::ConditionsWithoutTask_Puppy, &SelectionMenuCtrl::TaskGenerator_Puppy,
     &SelectionMenuCtrl::SavingAndShiftTasks_Puppy},
    {Babyes::Panda, &SelectionMenuCtrl::ConditionsWithoutTask_Panda, &SelectionMenuCtrl::TaskGenerator_Panda,
     &SelectionMenuCtrl::SavingAndShiftTasks_Panda},
    {Babyes::Giraffe, &SelectionMenuCtrl::ConditionsWithoutTask_Giraffe, &SelectionMenuCtrl::TaskGenerator_Giraffe,
     &SelectionMenuCtrl::SavingAndShiftTasks_Giraffe},
    {Babyes::Unicorn, &SelectionMenuCtrl::ConditionsWithoutTask_Unicorn, &SelectionMenuCtrl::TaskGenerator_Unicorn,
     &SelectionMenuCtrl::SavingAndShiftTasks_Unicorn},
}};

TEST(OlderHub, EachBabysOwnStepsTouchThatBabyAlone) {
    Game game(Older());
    Visit(game);
    GameRecord& record = Progress::game();
    SelectionMenuCtrl& hub = *SelectionMenuCtrl::instance;
    const auto bedsShown = [&] {
        std::vector<bool> shown;
        shown.reserve(kBabyCount);
        for (int slot = 0; slot < kBabyCount; ++slot) shown.push_back(game.IsActive(SeatOf(slot) + "/Bed"));
        return shown;
    };
    for (const OwnSteps& steps : kOwnSteps) {
        SCOPED_TRACE(EnumName(steps.baby));
        const std::size_t slot = SlotOf(steps.baby);
        std::vector<bool> onlyThis(kBabyCount);
        onlyThis.at(slot) = true;
        record.savedSteps.slots.fill({1, 2, 3});
        record.currentTask.slots.fill(2);
        record.currentTask[steps.baby] = 4;
        steps.shift();
        for (std::size_t each = 0; each < kBabyCount; ++each) {
            EXPECT_EQ(record.savedSteps.slots.at(each), (each == slot ? std::vector{4, 1, 2} : std::vector{1, 2, 3}));
        }

        record.ChildTaskControl.assign(kBabyCount, 0);
        record.savedSteps[steps.baby].at(0) = kSleep;
        (hub.*steps.look)();
        EXPECT_EQ(bedsShown(), onlyThis);
        (hub.*steps.newTask)();
        EXPECT_EQ(record.currentTask[steps.baby], kWake);
        EXPECT_EQ(record.ChildTaskControl, std::vector<int>(onlyThis.begin(), onlyThis.end()));
        record.savedSteps[steps.baby].at(0) = 1;
        (hub.*steps.look)();
        EXPECT_EQ(bedsShown(), std::vector<bool>(kBabyCount));
    }
}

/// The box round what is drawn of the object and everything on it now.
Rect DrawnBox(const SceneObject& object) {
    std::optional<Rect> box;
    for (const Ref<Renderer>& renderer : object.AllInChildren<Renderer>(Search::ActiveOnly)) {
        if (!renderer->DrawsItself() || !renderer->IsEnabled()) continue;
        box = box ? box->Union(renderer->Bounds()) : renderer->Bounds();
    }
    if (!box) throw std::runtime_error(object.name() + " draws nothing");
    return *box;
}

/// Comes into the hub with a task for every baby.
void VisitWithEveryBabyWaiting(Game& game) {
    Visit(game);
    GameRecord& record = Progress::game();
    record.ChildTaskControl = std::vector<int>(kBabyCount, 1);
    record.currentTask.slots = {2, 3, 1, 5, 2, 4};
    Visit(game);
}

class OlderHubNanny : public testing::TestWithParam<IVec2> {};

/// With every baby waiting, she goes round all six. Her whole figure, duster and shadow too, stays on the screen as
/// she walks and dusts, and her face never goes behind a cloud, however wide the screen: a 16:9 screen, which sees
/// the least of the room's width, leaves her the least room at either end of the row. Where she dusts at the end of
/// the row, the first baby's cloud, which rises to its left, leaves her apron in sight.
TEST_P(OlderHubNanny, StaysWholeInSightAndClearOfTheCloudsByEveryBaby) {
    constexpr float kFrame = 1.0f / 30;
    constexpr float kRound = kBabyCount * 10 + 3;
    Game game(Older({.size = GetParam()}));
    VisitWithEveryBabyWaiting(game);
    const Rect screen{Camera::Main()->ViewportToWorld(Vec2(0)), Camera::Main()->ViewportToWorld(Vec2(1))};
    std::vector<Rect> clouds;
    clouds.reserve(kBabyCount);
    for (int slot = 0; slot < kBabyCount; ++slot)
        clouds.push_back(DrawnBox(game.Find(SeatOf(slot) + "/Wish/WishCloud")));
    const SceneObject& nanny = game.Find("Nanny");
    const Skeleton& rig = game.Find("Nanny/Rig").Get<Skeleton>();
    Rect reach = DrawnBox(nanny);
    std::set<int> dustedBy;
    std::set<int> facedClouds;
    // Where she dusts with her apron behind the first baby's cloud.
    std::set<int> behindTheFirstCloud;
    for (float time = 0; time < kRound; time += kFrame) {
        game.Wait(kFrame);
        reach = reach.Union(DrawnBox(nanny));
        const Rect face = DrawnBox(rig.Bone("Face"));
        for (int slot = 0; slot < kBabyCount; ++slot) {
            if (face.Overlaps(clouds[slot])) facedClouds.insert(slot);
            const float stop = game.Find("NannyPoints/Nanny" + std::to_string(slot)).transform().Position().x;
            if (rig.CurrentClip() != "acthion" || std::abs(nanny.transform().Position().x - stop) >= 0.01f) continue;
            const Rect apron = DrawnBox(rig.Bone("Skirt")).Union(DrawnBox(rig.Bone("Bodice")));
            if (apron.Overlaps(clouds.front())) behindTheFirstCloud.insert(slot);
            if (dustedBy.insert(slot).second) game.Look("the nanny by baby " + std::to_string(slot));
        }
    }
    EXPECT_EQ(dustedBy.size(), static_cast<std::size_t>(kBabyCount));
    EXPECT_TRUE(screen.Contains(reach)) << "she reaches " << reach.min.x << " to " << reach.max.x << " of "
                                        << screen.min.x << " to " << screen.max.x;
    EXPECT_TRUE(facedClouds.empty()) << "her face goes behind the cloud of baby " << *facedClouds.begin();
    EXPECT_THAT(behindTheFirstCloud, testing::IsEmpty()) << "dusting by these babies, her apron is behind the cloud "
                                                            "of the first";
}

/// With every baby waiting, each wish shows whole on the screen and apart from the others, however wide the screen,
/// and its picture reads the right way round, in a cloud that rises to the left too.
TEST_P(OlderHubNanny, EveryWishShowsApartOnTheScreen) {
    Game game(Older({.size = GetParam()}));
    VisitWithEveryBabyWaiting(game);
    game.Look("every baby waiting");
    const Rect screen{Camera::Main()->ViewportToWorld(Vec2(0)), Camera::Main()->ViewportToWorld(Vec2(1))};
    std::vector<Rect> clouds;
    clouds.reserve(kBabyCount);
    for (int slot = 0; slot < kBabyCount; ++slot) {
        const SceneObject& cloud = game.Find(SeatOf(slot) + "/Wish/WishCloud");
        clouds.push_back(DrawnBox(cloud));
        EXPECT_TRUE(screen.Contains(clouds.back())) << slot;
        EXPECT_GT(cloud["Bubble/Wish/Icon"].transform().WorldScale().x, 0)
            << "the wish of baby " << slot << " is mirrored";
        for (int other = 0; other < slot; ++other) EXPECT_FALSE(clouds[other].Overlaps(clouds.back())) << other << slot;
    }
}

INSTANTIATE_TEST_SUITE_P(OlderHub, OlderHubNanny,
                         testing::Values(IVec2{1024, 768}, IVec2{1280, 720}, IVec2{2520, 1080}));

class OlderHubScreens : public testing::TestWithParam<std::pair<IVec2, float>> {};

TEST_P(OlderHubScreens, ANarrowScreenSeesMoreOfTheRoom) {
    Game game(Older({.size = GetParam().first}));
    Visit(game);
    EXPECT_FLOAT_EQ(Camera::Main()->OrthographicSize(), GetParam().second);
    game.Look("the hub");
}

INSTANTIATE_TEST_SUITE_P(OlderHub, OlderHubScreens,
                         testing::Values(std::pair{IVec2{1024, 768}, 7.0f}, std::pair{IVec2{1280, 720}, 5.0f},
                                         std::pair{IVec2{2520, 1080}, 5.0f}));

}  // namespace
}  // namespace nursery::hub

namespace nursery::hub {
namespace {

TEST(OlderHub, TheMonkeyLeavesItWithATaskAndNothingStuck) {
    Game game(Older({.seed = 3}));
    Visit(game);
    game.PlayMonkey(60);
    game.Open(kOlderHub);
    game.Wait(1);
    EXPECT_FALSE(BabiesWithTask().empty());
    game.Tap(ButtonOf(BabiesWithTask().front()));
    game.WaitUntil([] { return probe::SceneName() != kOlderHub; }, "the baby's room");
}

}  // namespace
}  // namespace nursery::hub
