/*
 * Checks that a Ref notices the death of its target and that an Event copes with listeners that
 * are removed or destroyed, even in the middle of a raise. Counter is the usual target, and its
 * total tells which listeners ran.
 */
#include <gmock/gmock.h>

#include "engine/core/event.h"

namespace nursery {
namespace {

struct ICountable {
    virtual ~ICountable() = default;
    virtual void Add(int amount) = 0;
};

struct Counter final : Object, ICountable {
    void Add(int amount) override { total += amount; }
    void AddOne() { ++total; }
    int total = 0;
};

TEST(Ref, DiesWithItsTargetEvenWhenTheSlotIsReused) {
    auto counter = std::make_unique<Counter>();
    const Ref<Counter> ref = *counter;
    const Ref<ICountable> asInterface = static_cast<ICountable*>(counter.get());
    EXPECT_EQ(asInterface.As<Counter>(), ref);

    counter.reset();
    // A new Object made right after the death must not bring the old refs back to life, whatever
    // it takes over from the dead one.
    const Counter successor;
    EXPECT_FALSE(ref);
    EXPECT_FALSE(asInterface);
    EXPECT_EQ(ref, nullptr);
    EXPECT_THAT([&] { ref->AddOne(); }, testing::ThrowsMessage<DeadRefError>(testing::HasSubstr("Ref<Counter>")));
}

TEST(Event, RemovesOneListenerMadeTheSameWay) {
    Counter first;
    Counter second;
    Event<int> event;
    event += Bind(first, &Counter::Add);
    event += Bind(first, &Counter::Add);
    event += Bind(first, &Counter::AddOne);
    event += Bind(second, &Counter::Add);
    event -= Bind(Ref(first), &Counter::Add);
    // One of the two equal Add listeners is left, so first gets 10 + 1; removing both would give
    // 1.
    event.Raise(10);
    EXPECT_EQ(first.total, 11);
    EXPECT_EQ(second.total, 10);
}

TEST(Event, SurvivesListenersThatDestroyItOrEachOther) {
    auto event = std::make_unique<Event<>>();
    auto doomed = std::make_unique<Counter>();
    Counter last;
    *event += Unowned([&] {
        // Raise is still running here, and last must be called all the same.
        event.reset();
        doomed.reset();
    });
    *event += Bind(*doomed, [] { ADD_FAILURE() << "called after its owner died"; });
    *event += Bind(last, &Counter::AddOne);
    event->Raise();
    EXPECT_EQ(last.total, 1);
}

}  // namespace
}  // namespace nursery
