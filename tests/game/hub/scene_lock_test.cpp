/*
 * Checks that a scene lock has the last word over the objects in its list: one told to be
 * interactive while the lock is on stays inert, and is interactive again once the lock is lifted.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_manager.h"
#include "game/hub/touch/scene_lock.h"

namespace nursery::hub {

namespace {

TEST(HouseSceneLock, OverridesWhatItsObjectsAreTold) {
    SceneObject& object = SceneManager::Persistent().Create("Lock");
    auto& thing = object.Add<LockableObject>();
    auto& lock = object.Add<GlobalSceneInteractionController>();
    lock.interactiveObjects = {thing};
    lock.DisableSceneInteraction();
    thing.SetInteractive(true);
    EXPECT_FALSE(thing.isInteractive);
    lock.EnableSceneInteraction();
    EXPECT_TRUE(thing.isInteractive);
}

}  // namespace

}  // namespace nursery::hub
