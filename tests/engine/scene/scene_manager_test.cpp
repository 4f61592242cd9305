/*
 * Scene loading, frame timing and object searches are checked here through the engine's static
 * interfaces. For loading, listeners on the manager and a waking component write into the shared
 * list `heard`, so one comparison fixes the order of wakes and events across scenes. The timing
 * test feeds single long frames to the clock, and the search test walks a three-level tree whose
 * middle is inactive.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "tests/support/frames.h"

namespace nursery {
namespace {

using testing::ElementsAre;

std::vector<std::string> heard;

class Waker final : public Component {
    void Wake() override { heard.push_back("wake " + object().scene().name()); }
};

// The listeners capture nothing and write only to the list above, so they depend on no local of
// the test that adds them.
void ListenToTheManager() {
    SceneManager::OnLoaded() += [](Scene& scene, LoadMode mode) {
        heard.push_back(fmt::format("loaded {}{}", scene.name(), mode == LoadMode::Additive ? " beside" : ""));
    };
    SceneManager::OnUnloaded() += [](const std::string& name) { heard.push_back("unloaded " + name); };
    SceneManager::OnActiveChanged() +=
        [](const std::string& was, Scene& is) { heard.push_back(fmt::format("active {} -> {}", was, is.name())); };
}

void RegisterWithAWaker(const std::string& name) {
    SceneManager::Register({.name = name, .wire = [](Scene& scene) { scene.Create("waker").Add<Waker>(); }});
}

TEST(Scenes, AnAdditiveLoadWakesBesideTheActiveSceneAndUnloadsOnItsOwn) {
    NewScene("Room");
    RegisterWithAWaker("Panel");
    RegisterWithAWaker("Next");
    // Called after "Room" exists, so the list holds only what the loads and unloads below cause.
    ListenToTheManager();

    const auto panel = SceneManager::LoadAsync("Panel", LoadMode::Additive);
    EXPECT_TRUE(heard.empty()) << "nothing activates inside the call that starts the load";
    RunFrames(3);
    EXPECT_TRUE(panel->IsDone());
    // Taking the list empties it for the second half of the test.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("wake Panel", "loaded Panel beside"));
    EXPECT_EQ(SceneManager::Active().name(), "Room");

    const auto unload = SceneManager::UnloadAsync(*SceneManager::FindLoaded("Panel"));
    ASSERT_NE(unload, nullptr);
    RunFrames();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(SceneManager::FindLoaded("Panel"), nullptr);
    EXPECT_EQ(SceneManager::UnloadAsync(SceneManager::Active()), nullptr) << "the only scene stays";

    // Two loads wait at once and are carried out in the order of the calls: the panel arrives
    // beside the room, then "Next" replaces them both.
    SceneManager::LoadAsync("Panel", LoadMode::Additive);
    SceneManager::LoadAsync("Next");
    RunFrames(3);
    // The first entry still belongs to the `UnloadAsync` above. For "Next", the old scenes go
    // first, its objects wake next, and the change of the active scene is told before the load.
    EXPECT_THAT(heard, ElementsAre("unloaded Panel", "wake Panel", "loaded Panel beside", "unloaded Panel",
                                   "unloaded Room", "wake Next", "active Room -> Next", "loaded Next"));
    EXPECT_THAT(SceneManager::Loaded(), testing::SizeIs(1));
}

class Stepper final : public Component {
public:
    std::vector<float> fixedDeltas;

private:
    // Reads the delta inside the fixed step, where it must be the fixed length and not that of the
    // frame.
    void FixedUpdate() override { fixedDeltas.push_back(Time::Delta()); }
};

TEST(Time, AHitchIsCutShortAndLoadingIsNotChargedToTheNextFrame) {
    auto& stepper = NewScene().Create("stepper").Add<Stepper>();
    RunFrames();
    const double before = Time::Now();
    // A frame of 3 s counts only as `kLongestFrame`, for the delta as well as for the clock.
    Frame::Step(3.0f);
    EXPECT_FLOAT_EQ(Time::Delta(), Time::kLongestFrame);
    EXPECT_NEAR(Time::Now() - before, Time::kLongestFrame, 1e-6);
    EXPECT_THAT(stepper.fixedDeltas, testing::Each(Time::kFixedStep));
    // The fixed steps keep up with the clock, with less than about one step left over.
    EXPECT_NEAR(static_cast<double>(stepper.fixedDeltas.size()) * Time::kFixedStep, Time::Now(), Time::kFixedStep);

    // The next frame takes the length of the one before it instead of its own. That was the
    // shortened hitch here, so the result is `kLongestFrame`; after an ordinary frame, the second
    // try below gives `kTestFrame`.
    Time::ForgiveHitch();
    Frame::Step(2.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), Time::kLongestFrame) << "forgiven: as long as the frame before";
    RunFrames();
    Time::ForgiveHitch();
    Frame::Step(2.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), kTestFrame);

    Time::SetScale(0);
    const std::size_t steps = stepper.fixedDeltas.size();
    RunFrames(10);
    EXPECT_EQ(stepper.fixedDeltas.size(), steps) << "time scale 0 stops the fixed steps";
    EXPECT_EQ(Time::Delta(), 0);
    Time::SetScale(1);
}

// Not derived from `Component`; only `Touchable` joins the two, so a search by this type has to go
// by what a component really is.
class ITouchable {
public:
    virtual ~ITouchable() = default;
};
class Touchable final : public Component, public ITouchable {};

// The tree is Top > Middle > Bottom, with a component on Top and on Bottom. Switching Middle off
// makes Bottom inactive too, though its own switch was never touched.
TEST(Objects, InterfacesAreFoundUpAndDownAlsoOnInactiveObjects) {
    Scene& scene = NewScene();
    SceneObject& top = scene.Create("Top");
    SceneObject& middle = top.AddChild("Middle");
    SceneObject& bottom = middle.AddChild("Bottom");
    middle.SetActive(false);
    auto& upper = top.Add<Touchable>();
    auto& lower = bottom.Add<Touchable>();

    // A search begins with the object itself: Bottom finds its own component, while Middle has
    // none and goes on to Top.
    EXPECT_EQ(bottom.FindInParents<ITouchable>(), &lower);
    EXPECT_EQ(middle.FindInParents<ITouchable>(), &upper);
    EXPECT_EQ(middle.FindInChildren<ITouchable>(), &lower);
    EXPECT_EQ(middle.FindInChildren<ITouchable>(Search::ActiveOnly), nullptr);
    EXPECT_THAT(top.AllInChildren<Component>(), testing::SizeIs(2));
    EXPECT_THAT(top.AllInChildren<ITouchable>(Search::ActiveOnly), testing::SizeIs(1));
    EXPECT_EQ(top.FindDescendant("Bottom"), &bottom);
    EXPECT_EQ(&top["Middle/Bottom"], &bottom);
    EXPECT_EQ(SceneManager::FindObject("Bottom"), nullptr) << "it looks only at active objects";
    // It was added below an inactive object, so its wake is still held back.
    EXPECT_FALSE(lower.HasWoken());

    SceneObject& first = top.AddChild("First");
    first.SetAsFirstSibling();
    EXPECT_EQ(&top.Child(0), &first);
    EXPECT_EQ(middle.SiblingIndex(), 1);
    // Top has two children, First at 0 and Middle at 1, so 2 is the first index out of range.
    EXPECT_THROW(top.Child(2), std::out_of_range);
}

}  // namespace
}  // namespace nursery
