/*
 * Drives fingers over toys and panels and checks which object hears which pointer events, and in
 * what order. A listener gathers the words of its events, and asking for them empties the record,
 * so each expectation covers just the gesture before it. World places and screen places differ by
 * a factor of 100: a toy two units wide reaches 100 pixels to each side of its middle. Several
 * tests change, disable or destroy objects in the middle of a gesture, because a press stays tied
 * to the object it began on.
 */
#include "engine/loop/application.h"
#include "tests/engine/input/touch_stage.h"
#include "tests/support/expected_log.h"

namespace nursery {
namespace {

using namespace fingers;
using PointerEvents = TouchStage;

TEST_F(PointerEvents, ASlidingTapClicksAndALongerSlideDrags) {
    auto& toy = Toy("Toy").Add<Listener>();
    // The finger lifts 10 pixels outside the toy, but 20 pixels of travel are still a tap.
    Slide(At(90, 0), At(110, 0));
    Lift();
    EXPECT_EQ(toy.Heard(), "down up click");

    Slide(At(0, 0), At(400, 0), 2);
    // A finger that rests adds no drag events: the two drags come from the two steps of the slide.
    RunFrames(3);
    Lift();
    EXPECT_EQ(toy.Heard(), "down begin drag drag up end");
    EXPECT_TRUE(IsNear(toy.last.WorldPosition(), {4, 0}, 0.01f));
}

TEST_F(PointerEvents, TheInterfaceComesFirstThenDrawOrderThenDepth) {
    auto& panel = Panel(hud, "Panel", {0, 0}, {50, 50}, kClear).Add<Listener>();
    auto& high = Toy("High", {0, 0}, 5).Add<Listener>();
    auto& near = Toy("Near").Add<Listener>();
    auto& far = Toy("Far").Add<Listener>();
    // Its order of 99 would win every tap if its layer took touches.
    Toy("Zone", {0, 0}, 99).SetLayer(kZoneLayer);
    // High lies farthest back, so only its sorting order can put it before Near and Far, which
    // share order 0 and differ in depth.
    high.transform().SetPosition(Vec3(0, 0, 9));
    near.transform().SetPosition(Vec3(0, 0, -1));

    for (Listener* expected : {&panel, &high, &near, &far}) {
        Tap(kMiddle);
        EXPECT_EQ(expected->Heard(), "down up click") << expected->object().name();
        // Taking away the front object lets the next tap reach the one behind it.
        expected->object().SetActive(false);
    }
}

TEST_F(PointerEvents, ALayerMaskLastsAsLongAsItsScene) {
    Toy("Lid", {0, 0}, 5).SetLayer("Lids");
    auto& toy = Toy("Toy").Add<Listener>();
    EventSystem::SetColliderMask(LayerMask::AllBut({"Lids"}));
    Tap(kMiddle);
    EXPECT_EQ(toy.Heard(), "down up click");
    // The mask ends with the change of scene, so Lid, in front with order 5, now takes the tap.
    // Toy is read afterwards, so the first scene's objects have to outlive this call.
    NewScene("Next");
    Tap(kMiddle);
    EXPECT_EQ(toy.Heard(), "");
}

TEST_F(PointerEvents, TheyBubblePastDisabledHandlersAndSurviveAThrowingOne) {
    SceneObject& shelf = scene.Create("Shelf");
    // The throw must end up in the log and must not keep the second listener on the same object
    // from hearing the event.
    shelf.Add<Listener>().whenPressed = [](auto&) { throw std::runtime_error("broken toy"); };
    auto& second = shelf.Add<Listener>();
    auto& own = Toy("Toy").Add<Listener>();
    own.object().SetParent(shelf);
    own.SetEnabled(false);

    const ExpectedLog log("broken toy");
    Tap(kMiddle);
    EXPECT_EQ(own.Heard(), "");
    EXPECT_EQ(second.Heard(), "down up click");
    // The event names the object that was hit, even though its own listener is disabled and a
    // parent handled it.
    EXPECT_EQ(second.last.pressedOn.get(), &own.object());
}

TEST_F(PointerEvents, ThePressedObjectKeepsItsDragUntilItIsDeactivated) {
    auto& toy = Toy("Toy").Add<Listener>();
    toy.whenPressed = [&](auto&) {
        // Without its collider the toy can no longer be hit, so the rest of the drag arrives only
        // because the press remembers its object.
        toy.Get<Collider2D>().SetEnabled(false);
        toy.object().SetParent(scene.Create("Hand"));
    };
    Slide(kMiddle, At(300, 0), 1);
    Lift();
    EXPECT_EQ(toy.Heard(), "down begin drag up end");

    // The collider has to be back, or the next press would miss the toy.
    toy.Get<Collider2D>().SetEnabled(true);
    // Deactivation, unlike a lost collider, ends the gesture without a further word: no up and no
    // end.
    toy.whenPressed = [&](auto&) { toy.object().SetActive(false); };
    Slide(kMiddle, At(300, 0), 1);
    Lift();
    EXPECT_EQ(toy.Heard(), "down");
}

TEST_F(PointerEvents, AnObjectMayBeDestroyedUnderTheFinger) {
    auto& toy = Toy("Toy").Add<Listener>();
    // Stands at 300 pixels, where the finger goes after Toy is gone; a press is not handed on to
    // what lies under it later.
    auto& other = Toy("Other", {3, 0}).Add<Listener>();
    Slide(kMiddle, At(100, 0));
    toy.object().Destroy();
    MoveTo(At(200, 0));
    MoveTo(At(300, 0));
    Lift();
    EXPECT_EQ(other.Heard(), "");
}

TEST_F(PointerEvents, AKeptEventCancelsOnlyItsOwnDrag) {
    auto& toy = Toy("Toy").Add<Listener>();
    Slide(kMiddle, At(50, 0), 1);
    // A copy, since last is overwritten by the next event.
    const PointerEvent kept = toy.last;
    kept.CancelDrag();
    MoveTo(At(90, 0));
    Lift();
    // The cancelled drag gets neither another drag for the move to 90 nor an end, but the lift is
    // still heard.
    EXPECT_EQ(toy.Heard(), "down begin drag up");

    Slide(kMiddle, At(50, 0), 1);
    // The copy belongs to the first drag, so the second one runs to its end.
    kept.CancelDrag();
    Lift();
    EXPECT_EQ(toy.Heard(), "down begin drag up end");
}

TEST_F(PointerEvents, ASecondFingerCannotDragWhatIsBeingDragged) {
    auto& toy = Toy("Toy").Add<Listener>();
    Slide(kMiddle, At(50, 0), 1);
    // Empties the record, so that what follows is the second finger's doing.
    toy.Heard();
    Press(At(-50, 0), 1);
    MoveTo(At(-300, 0), 1);
    Lift(1);
    // The second finger moves 250 pixels, far enough for a drag, but the first still holds one, so
    // there is no begin.
    EXPECT_EQ(toy.Heard(), "down up");
}

TEST_F(PointerEvents, APauseOrSwitchingEventsOffIsALiftThatClicksNothing) {
    auto& toy = Toy("Toy").Add<Listener>();
    Press(kMiddle);
    Application::SetPaused(true);
    // No frame runs between pausing and resuming, and still the press is over.
    Application::SetPaused(false);
    RunFrames();
    EXPECT_EQ(toy.Heard(), "down up");

    Slide(kMiddle, At(50, 0), 1);
    EventSystem::SetEnabled(false);
    Lift();
    Tap(kMiddle);
    // The drag is closed properly with up and end, while the tap made with events off is not heard
    // at all.
    EXPECT_EQ(toy.Heard(), "down begin drag up end");
}

TEST_F(PointerEvents, HoverCoversTheChildrenAndEndsWithTheLift) {
    struct Hover final : Component, IPointerHoverHandler {
        std::string heard;
        void OnPointerEnter(const PointerEvent&) override { heard += '('; }
        void OnPointerExit(const PointerEvent&) override { heard += ')'; }
    };
    auto& hover = Panel(hud, "Panel", {0, 0}, {200, 200}).Add<Hover>();
    Panel(hover.object(), "Inner", {0, 0}, {50, 50});
    // Thirty steps of 20 pixels put several moves on the panel and on Inner. Crossing from one to
    // the other must not write an extra pair.
    Slide(At(-300, 0), At(300, 0), 30);
    MoveTo(kMiddle);
    Lift();
    EXPECT_EQ(hover.heard, "()()");
}

TEST_F(PointerEvents, PressMessagesPassThroughTheInterfaceAndEndWhereTheyBegan) {
    auto& first = Toy("First").Add<PressCounter>();
    auto& second = Toy("Second", {3, 0}).Add<PressCounter>();
    // Covers both toys, which would keep pointer events from them but not press messages.
    Panel(hud, "Cover", {0, 0}, {900, 900});
    Slide(kMiddle, At(300, 0));
    // A second finger sends no press message to Second, and its lift does not release First.
    Press(At(300, 0), 1);
    Lift(1);
    EXPECT_EQ(std::pair(first.presses, first.releases), std::pair(1, 0));
    // The first finger lifts over Second, but the release goes to First, where the press began.
    Lift();
    EXPECT_EQ(first.releases, 1);
    EXPECT_EQ(second.presses + second.releases, 0);
}

TEST_F(PointerEvents, OverlaysAndTheirCollidersNeedNoCamera) {
    auto& panel = Panel(hud, "Panel", {-300, 0}, {100, 100}).Add<Listener>();
    auto& charm = hud.AddChild("Charm").Add<BoxCollider2D>(Vec2(100)).object().Add<Listener>();
    // With no camera left, only things under the overlay can still be hit; there 100 units are 100
    // pixels, for colliders as well.
    camera.object().SetActive(false);
    Tap(At(-300, 0));
    Tap(kMiddle);
    EXPECT_EQ(panel.Heard(), "down up click");
    EXPECT_EQ(charm.Heard(), "down up click");
}

}  // namespace
}  // namespace nursery
