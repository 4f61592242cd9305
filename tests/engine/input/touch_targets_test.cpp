/*
 * Checks which objects TouchTargets lists as ready to answer a touch, and which screen point it
 * gives for reaching an object. The scenes mix controls, pointer listeners, press handlers and
 * polling components with things that hide them. Listed joins the paths, so one comparison covers
 * both the choice and the order. One test also taps the boxes it gets, which proves that their
 * centres really lead to the targets.
 */
#include "engine/input/touch_targets.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/mask.h"
#include "tests/engine/input/touch_stage.h"

namespace nursery {
namespace {

using Targets = TouchStage;

struct Poller final : Component, IPollingTarget {
    // Left empty, it makes the target's place come from its collider, as with Door below.
    std::optional<Rect> area;
    std::optional<Rect> TouchArea() const override { return area; }
};

std::string Listed() {
    std::string paths;
    for (const auto& target : TouchTargets::List()) paths += target.path + ";";
    return paths;
}

TEST_F(Targets, OnlyWhatWouldAnswerIsListed) {
    // Only Open and Ball may be listed. Each other object here has a single reason against it,
    // such as being locked, off the screen or scaled to nothing.
    Panel(hud, "Open", {-600, 0}, {100, 100}).Add<Button>();
    Panel(hud, "Locked", {-600, 200}, {100, 100}).Add<Button>().interactable = false;
    Panel(hud, "Away", {-1000, 0}, {100, 100}).Add<Button>();
    Panel(hud, "Shrunk", {-600, -200}, {100, 100}).Add<Button>().transform().SetLocalScale(0);
    SceneObject& group = AddRect(hud, "Group").object();
    group.Add<CanvasGroup>().interactable = false;
    Panel(group, "InGroup", {600, 300}, {100, 100}).Add<Button>();
    SceneObject& window = Panel(hud, "Window", {600, -300}, {100, 100}).Add<Mask>().object();
    // Its lower edge is at 200 - 50 = 150, while the mask of its parent ends at 50, so nothing of
    // it shows.
    Panel(window, "Masked", {0, 200}, {100, 100}).Add<Button>();
    Toy("Ball").Add<Listener>();
    Toy("Busy", {3, 0}).Add<Listener>().isTaking = false;
    // Same place and size as Ball but one order lower, hence fully hidden.
    Toy("Buried", {0, 0}, -1).Add<Listener>();
    Toy("Off", {-3, 0}).Add<Listener>().SetEnabled(false);
    Toy("Scenery", {0, 3});

    EXPECT_EQ(Listed(), "Hud/Open;Ball;");
    EXPECT_TRUE(IsNear(TouchTargets::List()[1].box.Size(), {200, 200}));
    // PointOn asks only whether the object can be reached, so it answers for things that do not
    // listen but not for a buried one.
    EXPECT_TRUE(TouchTargets::PointOn(scene["Busy"]));
    EXPECT_TRUE(TouchTargets::PointOn(scene["Scenery"]));
    EXPECT_FALSE(TouchTargets::PointOn(scene["Buried"]));
}

TEST_F(Targets, AModalLeavesOnlyItsOwnControls) {
    Toy("Ball").Add<Listener>();
    Toy("Lamp", {3, 0}).Add<PressCounter>();
    scene.Create("Board").Add<Poller>();
    // Spans 150 to 450 pixels and hides Lamp, at 200 to 400, completely. Lamp stays listed because
    // press messages pass through the interface.
    SceneObject& cover = Panel(hud, "Cover", {300, 0}, {300, 300});
    EXPECT_EQ(Listed(), "Ball;Lamp;Board;");

    // Filling the whole screen is what makes the cover a modal: now even Lamp and the polling
    // Board drop out.
    cover.Get<RectTransform>().Stretch();
    Panel(cover, "Ok", {0, 0}, {100, 100}).Add<Button>();
    EXPECT_EQ(Listed(), "Hud/Cover/Ok;");
}

TEST_F(Targets, TheCentreOfABoxReachesAPartlyHiddenTarget) {
    auto& covered = Toy("Covered").Add<Listener>();
    // Hides the middle of Covered and leaves a strip of 0.4 units on the left and 0.2 at the
    // bottom, so the middle of the full box would hit Lid.
    Toy("Lid", {0.4f, 0.2f}, 1);
    // Reaches from 8.5 to 10.5 units, past the right edge of the screen, so its box has to be cut
    // there.
    auto& peeking = Toy("Peeking", {9.5f, 0}).Add<Listener>();
    auto& parent = scene.Create("Parent").Add<Listener>();
    // Parent has no collider of its own: its box comes from this child, and the events bubble up
    // to it.
    Toy("Part", {-5, 2}).SetParent(parent.object());

    const auto targets = TouchTargets::List();
    for (const auto& target : targets) fingers::Tap(glm::round(target.box.Center()));
    EXPECT_EQ(targets.size(), 3U);
    EXPECT_LE(targets[1].box.max.x, Screen::Width());
    for (Listener* listener : {&covered, &peeking, &parent}) EXPECT_EQ(listener->Heard(), "down up click");
}

TEST_F(Targets, APollingComponentIsFoundOnItsAreaOrItsCollider) {
    scene.Create("Board").Add<Poller>().area = Rect{{1, 1}, {3, 2}};
    Toy("Door", {-4, 0}).Add<Poller>();
    // The middle of the area is (2, 1.5), which is 200 and 150 pixels from the centre of the
    // screen.
    EXPECT_TRUE(IsNear(*TouchTargets::PointOn(scene["Board"]), At(200, 150)));
    EXPECT_TRUE(IsNear(*TouchTargets::PointOn(scene["Door"]), At(-400, 0)));
}

}  // namespace
}  // namespace nursery
