/*
 * Each test builds a small scene, lets it run for some frames and compares the hook names that
 * `Probe` appended to `calls` with the expected order. A reaction stored under a hook's name makes
 * the probe misbehave inside that very hook. The last test leaves hooks aside and checks that
 * world poses survive a change of parent.
 */
#include <gmock/gmock.h>

#include "tests/support/expected_log.h"
#include "tests/support/frames.h"

namespace nursery {
namespace {

using testing::ElementsAre;

std::vector<std::string> calls;

// Empties the list as it reads it, so the next check sees only what happened in between.
std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

class Probe final : public Component {
public:
    std::map<std::string, std::function<void()>> reactions;

private:
    void Note(const std::string& hook) {
        calls.push_back(object().name() + "." + hook);
        // Runs after the entry is written, so a hook that throws is still on record. Without
        // `contains`, the index operator would insert an empty function, and calling that throws.
        if (reactions.contains(hook)) reactions[hook]();
    }
    void Wake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

TEST(Lifecycle, WiringHoldsBackWakesThenRunsThemInTheOrderOfAdding) {
    Scene& scene = NewScene();
    SceneObject& a = scene.Create("a");
    SceneObject& b = scene.Create("b");
    // Nothing wakes before the lambda returns. `b` then comes first although `a` was created
    // first, and both probes finish one hook before either goes on to the next.
    Wire([&] {
        b.Add<Probe>();
        a.Add<Probe>();
        EXPECT_TRUE(calls.empty());
    });
    RunFrames();
    EXPECT_THAT(calls,
                ElementsAre("b.wake", "a.wake", "b.enable", "a.enable", "b.start", "a.start", "b.update", "a.update"));
}

TEST(Lifecycle, AChildWakesThroughItsParentAndStartsOnlyOnceEnabled) {
    SceneObject& parent = NewScene().Create("parent");
    parent.SetActive(false);
    auto& probe = parent.AddChild("c").Add<Probe>();
    probe.SetEnabled(false);
    parent.SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("c.wake"));

    probe.SetEnabled(true);
    // The destruction waits: the probe just enabled still gets its start and one update, and only
    // then is disabled and destroyed. The second frame shows that no further update follows.
    parent.Destroy();
    RunFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("c.enable", "c.start", "c.update", "c.disable", "c.destroy"));
}

TEST(Lifecycle, AComponentMayDestroyItsObjectOrThrowInAnyHook) {
    Scene& scene = NewScene();
    const ExpectedLog failures("on purpose");
    for (const char* hook : {"wake", "enable", "start", "update", "disable", "destroy"}) {
        const Ref object = Instantiate(hook, [&](SceneObject& made) {
            // Each object reacts in one hook only, so six objects give six logged errors. A
            // `disable` that ran a second time because of the inner `SetActive(false)` would raise
            // that count.
            made.Add<Probe>().reactions[hook] = [&made] {
                made.SetActive(false);
                made.Destroy();
                throw std::runtime_error("on purpose");
            };
        });
        // Brings on `disable` and `destroy` for the objects that react only there; 0.05 s falls
        // well within the 0.1 s run below.
        object->Destroy(0.05f);
    }
    RunSeconds(0.1f);
    EXPECT_EQ(scene.root().ChildCount(), 0);
    EXPECT_EQ(failures.count(), 6);
}

TEST(Scenes, ALoadIsSeenReadyThenReplacesAllButPersistentObjects) {
    NewScene().Create("old").Add<Probe>();
    const Ref kept = SceneManager::Active().Create("kept");
    kept->KeepAcrossScenes();
    SceneManager::Register({.name = "Next", .wire = [](Scene& scene) { scene.Create("new").Add<Probe>(); }});
    EXPECT_EQ(SceneManager::LoadAsync("Unknown"), nullptr);

    const auto load = SceneManager::LoadAsync("Next");
    // Holds the load at the point where it is ready but not yet swapped in, so progress can be
    // seen while `IsDone` is still false.
    load->allowActivation = false;
    RunFrames(3);
    EXPECT_GT(load->Progress(), 0.5f);
    EXPECT_FALSE(load->IsDone());

    TakeCalls();
    load->allowActivation = true;
    RunFrames();
    EXPECT_THAT(calls, ElementsAre("old.disable", "old.destroy", "new.wake", "new.enable", "new.start", "new.update"));
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(SceneManager::Active().name(), "Next");
    EXPECT_TRUE(kept);
}

TEST(Transform, KeepsItsWorldPoseUnderAMirroredTurnedParent) {
    Scene& scene = NewScene();
    SceneObject& parent = scene.Create("parent");
    parent.transform().SetLocalPosition(Vec3(3, -1, 2));
    parent.transform().SetLocalScale(2);
    parent.transform().SetLocalRotation(30);
    parent.transform().SetYaw(180);
    Transform& child = scene.Create("child").transform();
    child.SetLocalPosition(Vec3(1, 1, -1));
    // More than a full turn, 360 + 40 degrees, so the pose must survive an angle outside one
    // circle too.
    child.SetLocalRotation(400);
    const Vec2 tip = child.ToWorld({1, 0.5f});

    child.object().SetParent(parent);
    EXPECT_LT(glm::distance(child.ToWorld({1, 0.5f}), tip), 1e-4f);
    EXPECT_FLOAT_EQ(child.Position().z, -1);

    // A scale of zero cannot be inverted, so no local position gives (5, 5) in the world. The only
    // demand is that the result is no infinity or NaN.
    parent.transform().SetLocalScale(0);
    child.SetPosition(Vec2(5, 5));
    EXPECT_TRUE(std::isfinite(child.LocalPosition().x));
}

}  // namespace
}  // namespace nursery
