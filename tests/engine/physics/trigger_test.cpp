/*
 * Checks when trigger contacts begin, last and end, and who is told about them. Each test puts
 * overlapping zones and boxes in place, runs steps and compares the record of a Witness. Contacts
 * are worked out as steps run, so a change made between steps shows up only after the next one.
 * The later tests let listeners take away, create or throw in the middle of the round of calls.
 */
#include "tests/engine/physics/stage.h"
#include "tests/support/expected_log.h"

namespace nursery {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Triggers = Stage;

TEST_F(Triggers, BodilessCollidersEnterStayAtRestAndExitBeforeTheNextEntry) {
    const auto& plate = Zone("Plate", {0, 0}).Add<Witness>();
    Zone("Mouth", {5, 0});
    // Solid, as Spoon is, so their overlap raises no trigger event.
    Box("Table", {5, 0});
    auto& spoon = Box("Spoon", {0.5f, 0}).Add<Witness>();
    // The first step raises enter and the other ten raise stay, even though nothing moves or has a
    // body.
    RunSteps(11);
    EXPECT_EQ(plate.stays, 10);
    EXPECT_EQ(spoon.stays, 10);

    // Leaves Plate and reaches Mouth within one step; the exit has to be heard first.
    spoon.transform().SetPosition(Vec2(5, 0));
    RunSteps();
    EXPECT_THAT(plate.heard, ElementsAre("enter Spoon", "exit Spoon"));
    EXPECT_THAT(spoon.heard, ElementsAre("enter Plate", "exit Plate", "enter Mouth"));
}

TEST_F(Triggers, EveryWayOfLeavingRaisesExitAndComingBackRaisesEnter) {
    // Each way can take an object out of contact and bring it back, and all must look the same to
    // a listener. The lambdas capture nothing, so they fit a plain function pointer.
    const struct {
        const char* name;
        void (*setPresent)(SceneObject&, bool);
    } ways[] = {
        {"deactivate", [](SceneObject& o, bool on) { o.SetActive(on); }},
        {"disable", [](SceneObject& o, bool on) { o.Get<Collider2D>().SetEnabled(on); }},
        {"unsimulate", [](SceneObject& o, bool on) { o.Get<Rigidbody2D>().simulated = on; }},
        {"shrink", [](SceneObject& o, bool on) { o.transform().SetLocalScale(on ? 1.0f : 0.0f); }},
        {"mask", [](SceneObject& o, bool on) { o.Get<Collider2D>().collidesWith.bits = on ? 1 : 0; }},
        {"move", [](SceneObject& o, bool on) { o.Get<Rigidbody2D>().MovePosition(Vec2(on ? 0 : 9)); }},
    };
    auto& face = Zone("Face", {0, 0}).Add<Witness>();
    SceneObject& napkin = Box("Napkin", {0, 0});
    napkin.Add<Rigidbody2D>(BodyType::Kinematic);
    // Napkin has to be in contact before the first way removes it; otherwise there would be no
    // exit.
    RunSteps();
    for (const auto& way : ways) {
        // Drops the entries of the round before, at first the enter from the step above.
        face.heard.clear();
        for (const bool isPresent : {false, true}) {
            way.setPresent(napkin, isPresent);
            RunSteps(2);
        }
        EXPECT_THAT(face.heard, ElementsAre("exit Napkin", "enter Napkin")) << way.name;
    }
}

TEST_F(Triggers, ABodyHearsForItsChildrenWhichNeverTriggerEachOther) {
    SceneObject& baby = Box("Baby", {0, 0});
    Zone("Head", {0, 0.8f}).SetParent(baby);
    // Starts at y = 1, so it touches Head, which reaches 1.3, but not Baby, which ends at 0.5. The
    // witness on Baby can hear of it only through the child.
    Box("Sponge", {0, 1.5f});
    baby.Add<Rigidbody2D>(BodyType::Kinematic);
    auto& witness = baby.Add<Witness>();
    // A disabled listener is still told.
    witness.SetEnabled(false);
    RunSteps();
    EXPECT_THAT(witness.heard, ElementsAre("enter Sponge"));

    // Joins after the contact began: it gets the stay of the next step.
    const auto& latecomer = baby["Head"].Add<Witness>();
    RunSteps();
    EXPECT_EQ(latecomer.stays, 1);
}

TEST_F(Triggers, AThingTakenByOneListenerIsNotOfferedToTheNext) {
    auto& first = Zone("First", {0, 0}).Add<Witness>();
    const auto& second = Zone("Second", {1.5f, 0}).Add<Witness>();
    // Covers 0.25 to 1.25 and so overlaps both zones, which end at 0.5 and begin at 1.
    Box("Food", {0.75f, 0});
    // Also called for the exit, where switching the food off again changes nothing. Second must
    // not hear of it, though the overlap was there when the step began.
    first.react = [](Collider2D& food) { food.object().SetActive(false); };
    RunSteps(3);
    EXPECT_THAT(first.heard, ElementsAre("enter Food", "exit Food"));
    EXPECT_THAT(second.heard, IsEmpty());
}

TEST_F(Triggers, ListenersMayDestroyCreateAndThrow) {
    auto& bin = Zone("Bin", {0, 0}).Add<Witness>();
    const Ref<SceneObject> trash = Box("Trash", {0, 0});
    const auto& floor = Box("Floor", {0, 0}).Add<Witness>();
    bin.react = [&](Collider2D& other) {
        // Other visitors are left alone, so the destruction starts only with Trash.
        if (&other.object() != trash.get()) return;
        trash->Destroy();
        bin.object().Destroy();
        // So many new colliders can make a container grow while the calls are still going on. They
        // are 2 apart and do not touch each other.
        for (int i = 0; i < 100; ++i) Zone("Crumb", {50 + 2 * i, 0});
        throw std::runtime_error("bin broke");
    };
    const ExpectedLog complaint("bin broke");
    RunSteps(3);
    EXPECT_FALSE(trash);
    // The exception is logged and the round goes on; Floor has one entry for Bin and no exit,
    // although Bin is gone.
    EXPECT_THAT(floor.heard, ElementsAre("enter Bin"));
}

}  // namespace
}  // namespace nursery
