/*
 * Exercises the saved game record and the price record as plain values, without booting the game.
 * Finishing a task updates several per-baby arrays, the task counters and the pending reward
 * together, so the tests compare whole arrays to catch a write to the wrong baby. Other tests feed
 * in values outside their range and walk the goods table to check that each type leads to its own
 * prices and locks.
 */
#include "game/state/record/game_record.h"

#include <gmock/gmock.h>
#include <set>
#include <string>

#include "game/state/record/prices_record.h"

namespace nursery {
namespace {

using testing::ElementsAre;

TEST(GameRecord, AFinishedTaskShiftsTheHistoryAndNamesItsReward) {
    GameRecord game;
    // The newest step stands first: finishing task 4 turns {1, 2, 3} into {4, 1, 2} and drops the
    // 3.
    game.savedSteps[Babyes::Puppy] = {1, 2, 3};
    game.SetBabyCurrentTask(Babyes::Puppy, 4);
    game.SetLastMinigameIndexByType(Babyes::Puppy, 3);
    // Filling all entries with 1 shows that finishing the task clears Puppy's entry, the first,
    // and leaves the rest.
    game.CompletedTaskControlArray.assign(kBabyCount, 1);
    game.PriceForTG_To_play = 17;

    game.FinishTypeOfTask_AddScore(Babyes::Puppy, TasksNames::TG_To_play);

    EXPECT_THAT(game.savedSteps[Babyes::Puppy], ElementsAre(4, 1, 2));
    EXPECT_THAT(game.CompletedTaskControlArray, ElementsAre(0, 1, 1, 1, 1, 1));
    EXPECT_EQ(game.GetLastMinigameIndexByType(Babyes::Puppy), 0);
    EXPECT_EQ(game.Score_Task, 17);
    EXPECT_EQ(game.Score_Global, 50) << "the reward panel pays";
}

TEST(GameRecord, SleepersCountTheTasksTheySleepThroughAndAreWokenNext) {
    GameRecord game;
    // The history shifts as for other tasks, but its new front is 0 and not the current task 5.
    game.savedSteps[Babyes::Tiba] = {6, 1, 2};
    game.SetBabyCurrentTask(Babyes::Tiba, 5);

    game.FinishTypeOfTask_AddScore(Babyes::Tiba, TasksNames::TG_Put_to_sleep);
    game.FinishTypeOfTask_AddScore(Babyes::Panda, TasksNames::TG_Put_to_sleep);
    EXPECT_EQ(game.quantityCompletedTasks, 2);
    game.FinishTypeOfTask_AddScore(Babyes::Panda, TasksNames::TG_To_wake);

    EXPECT_THAT(game.savedSteps[Babyes::Tiba], ElementsAre(0, 6, 1));
    EXPECT_THAT(game.ChildTaskControl, ElementsAre(0, 0, GameRecord::kAsleep, 0, 0, 0));
    // Tiba is asleep through Panda's going to sleep and waking, which makes 2. Panda is asleep
    // just for its own waking, which makes 1.
    EXPECT_THAT(game.QuantityCtrlBabyesArray, ElementsAre(0, 0, 2, 1, 0, 0));
    EXPECT_EQ(game.quantityCompletedTasks, 0);
}

TEST(GameRecord, NoBabyReadsUnicornsValuesAndWritesOnlyTheBlanket) {
    GameRecord game;
    game.SetLastMinigameIndexByType(Babyes::Unicorn, 2);
    // The copy is taken after Unicorn's value is set, so the comparison below covers what the
    // calls for None do and nothing else.
    const GameRecord before = game;

    game.SetLastMinigameIndexByType(Babyes::None, 5);
    game.SetBabyCurrentTask(Babyes::None, 5);
    game.SetSavedStepByBabyType(Babyes::None, 0, 5);
    game.SetChildTask(Babyes::None, 5);
    game.SetCompletedTaskControlArray(Babyes::None, 5);

    EXPECT_TRUE(game == before);
    EXPECT_EQ(game.GetLastMinigameIndexByType(Babyes::None), 2);
    EXPECT_EQ(game.GetBabyCurrentTask(Babyes::None), -1);
    // This has to follow the comparison with the copy, because for None the blanket is written
    // through to Unicorn.
    game.SetBlanketByType(Babyes::None, 4);
    EXPECT_EQ(game.GetBlanketByType(Babyes::Unicorn), 4);
}

TEST(GameRecord, SavedValuesOutOfRangeReadAsTheDefault) {
    GameRecord game;
    const auto lastBib = static_cast<int>(GoodsCount(GameProductType::Bib));
    // Names count from 1 and indexes from 0, so with N bibs \"N\" gives N - 1 and \"N + 1\" falls
    // back to 0. The smallest int must be caught before 1 is taken from it, or the subtraction
    // would overflow.
    const std::pair<std::string, int> bibs[]{{std::to_string(lastBib), lastBib - 1},
                                             {std::to_string(lastBib + 1), 0},
                                             {"0", 0},
                                             {"-2147483648", 0},
                                             {"Star", 0},
                                             {"", 0}};
    for (const auto& [name, index] : bibs) {
        game.BibName = name;
        EXPECT_EQ(game.BibIndex(), index) << name;
    }
    game.SetBlanketByType(Babyes::Kitty, 6);
    EXPECT_EQ(game.GetBlanketByType(Babyes::Kitty), 0);
    game.ChoosedBabyes = Babyes::None;
    EXPECT_EQ(game.ChosenBaby(), Babyes::Tiba);
    // Only 3 more coins fit below the limit, so adding 10 must stop at INT_MAX instead of
    // overflowing.
    game.Score_Global = INT_MAX - 3;
    game.AddCoins(10);
    EXPECT_EQ(game.Score_Global, INT_MAX);
}

// Goods are added to a group by raising its count, so nothing here names one.
TEST(PricesRecord, EveryTypeFindsItsOwnGroup) {
    PricesRecord prices;
    // Collecting addresses, not contents, exposes two types that lead to the same list, since
    // their prices may well be equal.
    std::set<const std::vector<int>*> found;
    std::size_t grouped = 0;
    for (const GoodsGroup& group : kGoodsGroups) {
        const std::vector<int>* groupPrices = prices.GetGroupProductsPricesByType(group.type);
        ASSERT_NE(groupPrices, nullptr) << group.pricesField;
        EXPECT_TRUE(found.insert(groupPrices).second) << group.pricesField;
        // The first of a group is free and open; the rest have a price and a lock.
        std::vector<int> expectedPrices(group.count, 20);
        expectedPrices.front() = 0;
        std::vector<bool> expectedUnlocked(group.count, false);
        expectedUnlocked.front() = true;
        EXPECT_EQ(*groupPrices, expectedPrices) << group.pricesField;
        EXPECT_EQ(*prices.GetUnlockedProductsArrayByType(group.type), expectedUnlocked) << group.unlockedField;
        grouped += group.count;
    }
    EXPECT_EQ(prices.GetGroupProductsPricesByType(GameProductType::None), nullptr);

    // Summing over all enum values catches a type that has goods but no entry in the group table,
    // which the loop above would not visit.
    std::size_t goods = 0;
    for (const GameProductType type : EnumValues<GameProductType>()) goods += GoodsCount(type);
    EXPECT_EQ(goods, grouped);
}

}  // namespace
}  // namespace nursery
