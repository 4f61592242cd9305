/*
 * Runs animators on two kinds of object: a plain cloud, whose scale, colour and children are moved
 * by baked clips, and the doll, whose skeleton is told which clip to play. The shared fixture
 * bakes the clips, opens the scene and holds the log that event handlers write to. The tests set
 * triggers, bools, floats or states, let time pass, then read the current state and the resulting
 * pose. Their numbers rest on the clip lengths: 0.5 s for Open, 1 s each for Idle and Close.
 */
#include "engine/animation/animator.h"

#include "engine/render/sprite_renderer.h"
#include "tests/engine/animation/rig_fixture.h"

namespace nursery {
namespace {

class Animators : public RigFixture {
protected:
    // The setup values differ from what the clips key, so a test can tell the two apart. Clips
    // scale relative to the object's own 2: the end of Open gives 1 * 2.
    Animators() {
        cloud.transform().SetLocalScale(2);
        puff.SetActive(false);
    }

    // Open is the first state and so the one it begins in. The Close trigger leads to Close from
    // Idle only, which is why it can wait while Open plays.
    Animator& AnimateCloud() {
        return cloud.Add<Animator>(AnimatorController("clips/cloud")
                                       .Once("Open", "Idle")
                                       .Loop("Idle")
                                       .Once("Close")
                                       .OnTrigger("Close", "Close", "Idle"));
    }

    SceneObject& cloud = scene.Create("Cloud");
    SpriteRenderer& icon = cloud.AddChild("Icon").Add<SpriteRenderer>();
    SceneObject& puff = cloud.AddChild("Puff");
};

TEST_F(Animators, ATriggerStaysSetUntilAStateUsesIt) {
    Animator& animator = AnimateCloud();
    animator.OnEvent("Opened", Unowned([this] { log += "opened "; }));
    animator.OnEvent("Other", Unowned([this] { log += "other "; }));
    // The first pose is applied as soon as the animator is added, before a frame runs: Open begins
    // at scale 0, and 0 * 2 is 0.
    EXPECT_EQ(cloud.transform().LocalScale(), Vec2(0));
    animator.SetTrigger("Close");
    RunSeconds(0.4f);
    EXPECT_EQ(animator.CurrentState(), "Open");
    // One second in all: Open ends at 0.5 s, Idle takes the waiting trigger, and Close has played
    // for 0.5 s, so its linear fade from 1 to 0 stands near 0.5.
    RunSeconds(0.6f);
    EXPECT_EQ(animator.CurrentState(), "Close");
    EXPECT_EQ(log, "opened ");
    EXPECT_EQ(cloud.transform().LocalScale(), Vec2(2));
    EXPECT_NEAR(icon.color.a, 0.5f, 0.05f);
    EXPECT_TRUE(puff.IsActiveSelf());

    // The trigger was used up by the first Close. Were it still set, Idle would leave for Close
    // again at once.
    animator.Play("Idle");
    RunSeconds(1);
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(Animators, ShownAgainItBeginsAfreshWithEverythingPutBack) {
    Animator& animator = AnimateCloud();
    animator.Play("Close");
    RunSeconds(2);
    cloud.SetActive(false);
    // Changed while hidden, so this becomes the new setup scale: Open then ends at 1 * 3. The
    // alpha and Puff, which Close had changed, must be back as they were before it.
    cloud.transform().SetLocalScale(3);
    cloud.SetActive(true);
    EXPECT_EQ(animator.CurrentState(), "Open");
    RunSeconds(1);
    EXPECT_EQ(cloud.transform().LocalScale(), Vec2(3));
    EXPECT_EQ(icon.color.a, 1);
    EXPECT_TRUE(icon.object().IsActiveSelf());
    EXPECT_FALSE(puff.IsActiveSelf());
}

TEST_F(Animators, SpeedFreezesItAndUnscaledModeIgnoresAPause) {
    Animator& animator = AnimateCloud();
    animator.Play("Idle");
    animator.speed = 0;
    RunSeconds(0.5f);
    EXPECT_EQ(icon.transform().LocalPosition().x, 0);
    Time::SetScale(0);
    animator.speed = 0.5f;
    animator.useUnscaledTime = true;
    RunSeconds(0.5f);
    // Half speed for 0.5 s of real time is 0.25 s of Idle. Icon moves 100 pixels in 1 s, so it has
    // gone 25 pixels, or 0.25 units.
    EXPECT_NEAR(icon.transform().LocalPosition().x, 0.25f, 1e-3f);
}

TEST_F(Animators, AnEventMaySwapTheControllerHideAndDestroyItsObject) {
    Animator& animator = AnimateCloud();
    animator.OnEvent("Opened", Unowned([&] {
                         // The new controller enters its first state within this call, so the log
                         // reads Close before the object is hidden and destroyed, all while the
                         // old clip's event is still being raised.
                         animator.SetController(AnimatorController("clips/cloud").Once("Close"));
                         log += animator.CurrentState();
                         cloud.SetActive(false);
                         cloud.Destroy();
                     }));
    RunSeconds(2);
    EXPECT_EQ(log, "Close");
}

TEST_F(Animators, DrivesASkeletonByBoolsTriggersAndASpeedFloat) {
    // With no clip file of its own, the controller uses the clips of the skeleton beside it.
    // Playing gives the state Wash the clip wave, and TriggerEach lets a state be entered by a
    // trigger of its own name.
    auto& animator = doll.object().Add<Animator>(AnimatorController()
                                                     .Rest("Default")
                                                     .Loop("Wash")
                                                     .Playing("wave")
                                                     .Loop("nod")
                                                     .TriggerEach()
                                                     .OnBool("Washing", true, "Wash")
                                                     .SpeedFrom("Speed"));
    animator.SetBool("Washing", true);
    animator.SetFloat("Speed", 2);
    RunSeconds(0.25f);
    // Speed 2 for 0.25 s reaches 0.5 s into wave, halfway to its 100 degrees.
    EXPECT_NEAR(ArmTurn(), 50, 4);
    animator.SetBool("Washing", false);
    animator.SetTrigger("nod");
    animator.SetTrigger("Default");
    RunSeconds(0.25f);
    EXPECT_EQ(animator.CurrentState(), "Default");
    EXPECT_EQ(ArmTurn(), 0);

    animator.Play("Wash");
    doll.SetRig("rigs/ball");
    RunSeconds(0.25f);
    // Both rigs have a wave, but the ball's holds the arm at 7 and lasts 2 s, where the doll's
    // turns it and lasts 1 s.
    EXPECT_EQ(ArmTurn(), 7);
    EXPECT_EQ(animator.ClipLength("wave"), 2);
}

TEST_F(Animators, MistakesInTheWiringAreNamed) {
    // A next state that does not exist throws when the animator is added, before it could ever be
    // reached. The mistakes below show up only in use, and are logged instead.
    EXPECT_THROW(cloud.Add<Animator>(AnimatorController("clips/cloud").Once("Open", "Idel")), std::logic_error);
    const ExpectedLog object("moves 'Icon', which 'Cloud' does not have"), state("no state 'Shut'");
    icon.object().SetName("Picture");
    AnimateCloud().Play("Shut");
    RunSeconds(1);
}

}  // namespace
}  // namespace nursery
