/*
 * Three separate components drive a rig by its clips, its skins and its attachments. The first
 * listens to clip events to switch an object on and off, the second waits between two sets of
 * skins, and the third answers button clicks.
 */
#include "game/state/dev/rig_testers.h"

#include "game/state/room/babies.h"

namespace nursery {
namespace {

constexpr char kThrowClip[] = "1_NipleThrowSlow2";
constexpr float kSecondsPerSkin = 5;

}  // namespace

void SkeloTest::Start() {
    // Listening starts before the clips are queued, so none of their events can come too early.
    skeletonAnimation->OnClipEvent += Bind(this, &SkeloTest::ClipEventReached);
    skeletonAnimation->QueueClips({"1_Idle", "1_Niple2", "1_Niple", kThrowClip}, false);
}

void SkeloTest::DeactivateNipple(const TrackEntry& entry) {
    if (entry.name == kThrowClip) niple->SetActive(false);
}

void SkeloTest::ClipEventReached(const TrackEntry&, const std::string& name) {
    if (name == "TurnOnNiple") niple->SetActive(true);
    if (name == "TurnOffNiple") niple->SetActive(false);
}

Routine testMollo::ChangeSkins() {
    anim->SetSkin("Nipple2");
    anim->SetSkin("Bib2");
    anim->SetToSetupPose();
    anim->ApplyPose();
    co_await Seconds(kSecondsPerSkin);
    anim->SetSkin("Nipple3");
    anim->SetSkin("Bib3");
}

void TestMolloCloses::OnEnable() {
    // Either button may be left unset. `OnDisable` takes off the same handlers, so enabling again
    // does not make one click count twice.
    if (btnOne) btnOne->OnClick += Bind(this, &TestMolloCloses::OnbtnOneClick);
    if (btnTwo) btnTwo->OnClick += Bind(this, &TestMolloCloses::OnbtbtnTwoClick);
}

void TestMolloCloses::OnDisable() {
    if (btnOne) btnOne->OnClick -= Bind(this, &TestMolloCloses::OnbtnOneClick);
    if (btnTwo) btnTwo->OnClick -= Bind(this, &TestMolloCloses::OnbtbtnTwoClick);
}

void TestMolloCloses::OnbtnOneClick() {
    anim->SetAttachment(slot, RigAttachment(TwoCl));
}

void TestMolloCloses::OnbtbtnTwoClick() {
    // The first click asks for "Clothes/HClothes/HClothes1", the second for
    // "Clothes/HClothes/HClothes2".
    anim->SetAttachment(slot, RigAttachment("Clothes/HClothes/HClothes" + std::to_string(count++)));
}

}  // namespace nursery
