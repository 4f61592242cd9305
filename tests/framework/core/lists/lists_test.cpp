/*
 * Draws from the random, cyclic and self-shuffling lists and checks the rules that hold whatever
 * the dice say: whole passes, no immediate repeats, wrapping, and items held back. Draw collects
 * results from anything with a Get, and takes it by reference so that a later call goes on where
 * the last one stopped.
 */
#include <gmock/gmock.h>

#include "framework/core/lists/cyclic_list.h"
#include "framework/core/lists/enumerable_extensions.h"
#include "framework/core/lists/random_list.h"
#include "framework/core/lists/self_shuffling_list.h"
#include "tests/support/expected_log.h"

namespace nursery {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

template <class Bag>
std::vector<int> Draw(Bag& bag, int count) {
    std::vector<int> drawn;
    while (std::ssize(drawn) < count) drawn.push_back(bag.Get());
    return drawn;
}

TEST(Lists, ABagDealsEachOnceAPassAndNeverTwiceInARow) {
    RandomList<int> bag{1, 2, 3};
    const auto drawn = Draw(bag, 300);
    // Looks across the borders of passes too, where a fresh shuffle could otherwise begin with the
    // item just dealt.
    EXPECT_EQ(std::adjacent_find(drawn.begin(), drawn.end()), drawn.end());
    for (auto pass = drawn.begin(); pass != drawn.end(); pass += 3) {
        ASSERT_THAT(std::vector(pass, pass + 3), UnorderedElementsAre(1, 2, 3));
    }
    bag = {0, 1};
    // With two items, whole passes without repeats leave nothing but strict alternation.
    EXPECT_THAT(Draw(bag, 4), ElementsAre(1, 0, 1, 0));
}

TEST(Lists, ABagSharesTheCallersList) {
    std::vector<int> list;
    RandomList<int> bag(list);
    // An empty bag gives the default value instead of throwing.
    EXPECT_EQ(bag.Get(), 0);
    list.push_back(7);
    // The item pushed into the caller's vector is found without telling the bag. A single item has
    // to repeat, as there is no other to deal.
    EXPECT_THAT(Draw(bag, 2), ElementsAre(7, 7));
    bag.Add(8);
    EXPECT_THAT(list, ElementsAre(7, 8));
    EXPECT_TRUE(bag.RemoveFromAll(8));
    EXPECT_THAT(Draw(bag, 2), ElementsAre(8, 7));
}

TEST(Lists, ACycleRunsBackwardsAndKeepsTwo) {
    EXPECT_THROW(CyclicList<int>({1}), std::runtime_error);
    CyclicList<int> cycle({1, 2, 3});
    EXPECT_THAT(Draw(cycle, 4), ElementsAre(3, 2, 1, 3));
    EXPECT_TRUE(cycle.Remove(2));
    const ExpectedLog refusal("Can't remove an element");
    EXPECT_FALSE(cycle.RemoveFromAll(1));
    // The last draw was 3, so 2 would have been next; with it gone the cycle goes on to 1.
    // Removing 1 was refused because it would leave a single item.
    EXPECT_THAT(Draw(cycle, 3), ElementsAre(1, 3, 1));
}

TEST(Lists, ASelfShufflingListKeepsItsOrderUntilItHasGrownByTwo) {
    Quv::Utility::RandomList<int> list(EList::ToListOfIndexes(20));
    const auto pass = Draw(list, 20);
    // A pass is dealt from the back of the list to the front, so the item drawn last is the first
    // one.
    EXPECT_EQ(pass.back(), list[0]);
    list.push_back(20);
    // One item more does not reshuffle: the next 19 draws repeat the former pass, and the added 20
    // is not among them.
    EXPECT_EQ(Draw(list, 19), std::vector(pass.begin(), pass.end() - 1));
    const std::vector<int> before = list;
    list.push_back(21);
    list.Get();
    // Compares the first 21 places of a list that now holds 22, since the second addition makes
    // the next Get shuffle it.
    EXPECT_FALSE(std::equal(before.begin(), before.end(), list.begin()));
}

TEST(Lists, RandomizeHoldsItemsBackToTheEnd) {
    std::vector<int> source = {1, 2, 3};
    const auto order = EnumerableExtensions::Randomize(source, std::vector{9, 2});
    // Added after the call and still dealt: the order is worked out when it is read, so the source
    // has to outlive it.
    source.push_back(4);
    std::vector<int> seen;
    for (const int item : order) seen.push_back(item);
    // 9 is dealt although the source lacks it, and 2 moves to the end instead of appearing twice.
    ASSERT_THAT(seen, ElementsAre(testing::_, testing::_, testing::_, 9, 2));
    EXPECT_THAT(seen, UnorderedElementsAre(1, 2, 3, 4, 9));

    std::set<int> firsts;
    // With an even choice among three, the chance that 50 tries miss one of them is about 3 x
    // (2/3)^50, some 5 in a billion.
    for (int i = 0; i < 50; ++i) firsts.insert(EnumerableExtensions::Randomize(source, 3).First());
    EXPECT_THAT(firsts, ElementsAre(1, 2, 4));
}

TEST(Lists, IndicesWrapBothWaysAndPicksHonourTheirPredicate) {
    const std::vector list = {1, 2, 3};
    // 1 - 4 = -3 wraps to 0, and below 2 + 5 = 7 wraps to 1.
    EXPECT_EQ(EList::GetCyclicIndexByDelta(list, 1, -4), 0);
    EXPECT_EQ(EList::GetCyclicIndexByDelta(list, 2, 5), 1);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Utils::GetRandomElement(list, [](int n) { return n % 2 == 0; }), 2);
    EXPECT_ANY_THROW(Utils::GetRandomElement(std::vector<int>()));
}

}  // namespace
}  // namespace nursery
