/*
 * Checks what a skeleton puts into the scene: draw order, attachments, skins, colours and bone
 * positions. Bones are scene objects, so the tests hang renderers, targets and followers on them
 * and look them up by name. Most changes are made first and read after frames have run, which
 * brings clips, depths and what hangs on the bones up to date. The expected numbers come from the
 * rig and clips of the shared fixture.
 */
#include "engine/animation/bone_links.h"
#include "engine/content/content.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/animation/rig_fixture.h"

namespace nursery {
namespace {

using Skeletons = RigFixture;

// Names are listed from back to front, each followed by a space. Bones that have no renderer, such
// as Hand, do not appear.
std::string DrawOrder() {
    const Rect everywhere = Rect::Around(Vec2(0), Vec2(100));
    DrawList list;
    std::string names;
    for (const auto& item : list.Collect(everywhere, everywhere)) names += item.renderer->object().name() + " ";
    return names;
}

TEST_F(Skeletons, WhatHangsOnABoneDrawsAtItsDepthAndTheRigDrawsAsOne) {
    // Puts the whole rig between the Wall at 4 and the Table at 6. The Rattle's own 50 counts only
    // inside the rig, or it would draw over the Table.
    doll.sortingOrder = 5;
    scene.Create("Wall").Add<SpriteRenderer>(Sprite(), 4);
    scene.Create("Table").Add<SpriteRenderer>(Sprite(), 6);
    doll.Bone("Bib").Add<SpriteRenderer>();
    doll.Bone("Hand").AddChild("Rattle").Add<SpriteRenderer>(Sprite(), 50);
    RunFrames();
    EXPECT_EQ(DrawOrder(), "Wall Body Arm Rattle Bib Head cap Table ");
    // raise keys the arm's depth to 3, above the head's 2, so the arm moves in front of head and
    // cap and takes the Rattle with it.
    doll.SetClip("raise");
    RunFrames();
    EXPECT_EQ(DrawOrder(), "Wall Body Bib Head cap Arm Rattle Table ");
    doll.ClearTracks();
    RunFrames();
    EXPECT_EQ(DrawOrder(), "Wall Body Arm Rattle Bib Head cap Table ");
    doll.SetEnabled(false);
    RunFrames();
    EXPECT_EQ(DrawOrder(), "Wall Table ");
}

TEST_F(Skeletons, OneThatNeverWokeTakesEverySettingAndShowsThemInItsFirstFrame) {
    SceneObject& object = scene.Create("Sleeper");
    // Hidden before the skeleton is added, so that the settings below arrive before it has woken.
    // The 2 s that pass must not use up the 1 s clip.
    object.SetActive(false);
    auto& sleeper = object.Add<Skeleton>("rigs/doll");
    sleeper.SetSkin("large");
    sleeper.SetAttachment("Hat", "crown");
    sleeper.SetClip("nod");
    sleeper.flipX = true;
    RunSeconds(2);
    EXPECT_FALSE(sleeper.IsFinished());
    object.SetActive(true);
    RunFrames();
    EXPECT_EQ(sleeper.Skin(), "Big");
    // The alias large leads to the skin Big, whose circle has a radius of 40 pixels: 80 across is
    // 0.8 units.
    EXPECT_NEAR(sleeper.Bounds().Size().x, 0.8f, 0.1f);
    EXPECT_TRUE(sleeper.Bone("crown").IsActiveInHierarchy());
    // The pupil sits 0.1 to the right of the head, mirrored to -0.1, and nod has already raised
    // the head from 1 to 2.
    EXPECT_NEAR(glm::distance(sleeper.Bone("Pupil").transform().Position(), Vec3(-0.1f, 2, 0)), 0, 1e-4f);
}

TEST_F(Skeletons, AnAttachmentOutlastsClipsAndSkinsUntilTheSetupPose) {
    doll.SetAttachment("Hat", "crown");
    doll.SetClips({"doff", "nod"}, true);
    doll.SetSkin("Big");
    // doff keys the slot to none and wins while it plays. nod does not key it, so the crown that
    // was set by hand returns, not the cap of the setup pose.
    EXPECT_EQ(doll.Attachment("Hat"), "");
    RunSeconds(1);
    EXPECT_EQ(DrawOrder(), "Body Arm Head crown ");
    doll.SetToSetupPose();
    EXPECT_EQ(doll.Attachment("Hat"), "cap");
    doll.SetAttachment("Hat", "");
    RunFrames();
    EXPECT_EQ(DrawOrder(), "Body Arm Head ");
}

TEST_F(Skeletons, ColoursMultiplyDownTheBones) {
    doll.color = {1, 0, 1, 0.5f};
    doll.SetBoneColor("Body", {0.5f, 1, 1, 1});
    doll.SetClip("doff");
    RunFrames();
    EXPECT_EQ(doll.Bone("Arm").Get<SpriteRenderer>().color, (Color{0.5f, 0, 1, 0.5f}));
    // The cap hangs below the head, whose alpha doff keys to 0.5, so 0.5 * 0.5 gives 0.25. The
    // colour is kept up even while the slot hides the cap.
    EXPECT_EQ(doll.Bone("cap").Get<SpriteRenderer>().color, (Color{0.5f, 0, 1, 0.25f}));
}

TEST_F(Skeletons, WhatIsMissingIsNamed) {
    // These three are logged and leave the doll as it was, so the cap is still attached at the
    // end. A missing bone or rig throws, as there is nothing to return or show.
    const ExpectedLog skin("no skin 'Tiny'"), slot("no slot 'Arm'"), attachment("no attachment 'fez'");
    doll.SetSkin("Tiny");
    doll.SetAttachment("Arm", "cap");
    doll.SetAttachment("Hat", "fez");
    EXPECT_THROW(doll.Bone("Tail"), ContentError);
    EXPECT_THROW(doll.SetRig("rigs/robot"), ContentError);
    EXPECT_EQ(doll.Attachment("Hat"), "cap");
}

TEST_F(Skeletons, SwappingTheRigReplacesTheBonesAndALostBoneBreaksNothing) {
    doll.SetClip("both", true);
    // The clip still keys the head after this, and both the frames and the change of skin have to
    // cope without it.
    doll.Bone("Head").Destroy();
    RunSeconds(0.5f);
    doll.SetSkin("Big");
    doll.SetRig("rigs/ball");
    doll.SetClip("wave");
    RunFrames();
    EXPECT_EQ(DrawOrder(), "Arm ");
    EXPECT_EQ(ArmTurn(), 7);
    // One child means that the doll's bones are gone, not merely hidden beside those of the ball.
    EXPECT_EQ(doll.object().ChildCount(), 1);
}

TEST_F(Skeletons, OnARectangleItIsDrawnInCanvasPixels) {
    auto& onPanel = AddRect(scene.Create("Panel"), "Doll").object().Add<Skeleton>("rigs/doll");
    // On a rectangle, one pixel is one unit: the head is at 100 here, not at 1.
    EXPECT_FLOAT_EQ(onPanel.Bone("Head").transform().Position().y, 100);
}

TEST_F(Skeletons, APupilLooksAsFarAsItsReachAndWeightLetIt) {
    auto& pupil = doll.Bone("Pupil").Add<BoneTarget>(0.2f);
    SceneObject& spoon = scene.Create("Spoon");
    spoon.transform().SetPosition(Vec2(-5, 2));
    pupil.target = spoon.transform();
    pupil.weight = 0.5f;
    doll.flipX = true;
    doll.SetClip("nod");
    RunSeconds(0.5f);
    // The spoon is far to the left and level with the raised pupil. The reach of 0.2 at half
    // weight shifts the pupil by 0.1, from its mirrored rest at -0.1 to -0.2.
    EXPECT_NEAR(glm::distance(pupil.transform().Position(), Vec3(-0.2f, 2, 0)), 0, 1e-4f);
    spoon.Destroy();
    RunFrames(2);
    EXPECT_NEAR(pupil.transform().Position().x, -0.1f, 1e-4f);
}

TEST_F(Skeletons, AFollowerIsOnItsBoneInTheSameFrame) {
    auto& follower = scene.Create("Fly").Add<BoneFollower>(doll.Bone("Head"));
    doll.SetClip("nod");
    RunFrames();
    // A follower that moved before the skeleton did would still be at the resting height of 1.
    EXPECT_FLOAT_EQ(follower.transform().Position().y, 2);
}

}  // namespace
}  // namespace nursery
