/*
 * Runs a pool of two small objects in a live scene and checks the order in which it hands them
 * out, that it grows when none is waiting, and that an unknown name yields null.
 */
#include "engine/scene/scene_manager.h"
#include "game/rooms/bathroom/pool/custom_pool.h"
#include "tests/harness/game.h"

namespace nursery::CustomPool {
namespace {

class Pebble final : public Component, public IPoolableObject {
public:
    void Initialize() override {}
    void ResetObject(SceneObject&) override { object().SetActive(false); }
    // Only raises the event and leaves the object active, so the inactive state checked below has
    // to come from a listener that calls ResetObject.
    void ReturnToPool() override { OnObjectReturnToPool.Raise(*this); }
};

TEST(BathPool, GivesOutTheLongestWaitingGrowsWhenDryAndKnowsOnlyItsOwnNames) {
    Game game;
    game.WaitForScene("MainMenu");
    auto& manager = SceneManager::Active().Create("Pools").Add<PoolManager>();
    manager._poolContainer = manager.object();
    Pool& pool = manager._availablePools.emplace_back();
    pool._name = "Pebble";
    pool._template = [](SceneObject& object) { object.Add<Pebble>(); };
    pool._startPoolCapacity = 2;
    manager.Initialize();
    const auto take = [&] { return dynamic_cast<Pebble*>(manager.GetObjectFromPool("Pebble")); };

    Pebble* first = take();
    first->ReturnToPool();
    EXPECT_FALSE(first->object().IsActiveSelf());
    // The returned object waits behind Pebble1, so Pebble1 comes first and then the returned one;
    // the third take finds nothing waiting and adds a third child.
    EXPECT_EQ(take()->object().name(), "Pebble1");
    EXPECT_EQ(take(), first);
    EXPECT_NE(take(), first);
    EXPECT_EQ(manager.object().ChildCount(), 3);
    EXPECT_EQ(manager.GetObjectFromPool("Rock"), nullptr);
}

}  // namespace
}  // namespace nursery::CustomPool
