/*
 * Shows one rig at a time as a child object under a sorting group, and moves its bones by the pose
 * that the clip player works out. Slot and colour changes are written into the player's setup pose
 * and reach the bones at the next `ApplyPose`, while a skin is put on the bones directly. Bones,
 * slots and attachments share one numbering, so an index found by name also serves for the pose.
 * Lookups need a rig to be set and throw without one.
 */
#include "engine/animation/skeleton.h"

#include "engine/animation/rig_bones.h"
#include "engine/content/baked/bones.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"

namespace nursery {
namespace {

using baked::Channel;
using baked::FindSkin;
using baked::kNone;

// A name that fits two bones gives `kNone` just as an unknown one does, so callers never get an
// arbitrary pick.
int FindOneBone(const baked::Art& rig, std::string_view name) {
    const std::vector<int> bones = baked::FindBones(rig, name);
    return bones.size() == 1 ? bones.front() : kNone;
}

}  // namespace

Skeleton::Skeleton(std::string rig) : _firstRig(std::move(rig)) {}

Skeleton::~Skeleton() = default;

void Skeleton::OnAdded() {
    SetRig(_firstRig);
}

void Skeleton::SetRig(std::string_view rig) {
    if (rig == RigName()) return;
    const auto art = Content::GetArt(rig);
    // Poses and bones are matched by index, so the counts must agree. Loading and checking come
    // before `DropBones`, so a throw here leaves the present rig standing.
    if (LoadClips(rig).targets.size() != art->baked.nodes.size()) {
        throw ContentError(fmt::format("The clips of '{}' do not fit its bones", rig));
    }
    DropBones();
    _group = object().AddChild("Rig").Add<SortingGroup>();
    _bones = std::make_shared<RigBones>(art, _group->object());
    _skin = 0;
    // One rig unit spans `kPixelsPerUnit` local units where a `RectTransform` is found, and one
    // elsewhere. This is settled once per rig; `ApplySettings` multiplies it into the scale.
    _unitsPerRigUnit = Find<RectTransform>() ? kPixelsPerUnit : 1;
    UseClips(std::string(rig), _bones->SetupPose());
    ApplyPose();
}

void Skeleton::DropBones() {
    if (!_group) return;
    SceneObject& root = _group->object();
    root.SetName("Old rig");  // It lingers until the frame's end, and must not be found in place of the new one.
    root.SetActive(false);
    root.Destroy();
    // From here on `ApplyPose` does nothing and a second drop returns at once, although `_bones`
    // is still set.
    _group = nullptr;
}

const RigBones& Skeleton::Bones() const {
    if (!_bones) throw std::logic_error(fmt::format("The skeleton of '{}' has no rig", object().Path()));
    return *_bones;
}

SceneObject* Skeleton::FindBone(std::string_view name) const {
    const int bone = FindOneBone(Bones().rig(), name);
    return bone == kNone ? nullptr : Bones().Object(bone);
}

int Skeleton::BoneIndex(std::string_view name) const {
    const int bone = FindOneBone(Bones().rig(), name);
    if (bone == kNone) throw ContentError(fmt::format("'{}' has no bone named '{}', or several", RigName(), name));
    return bone;
}

SceneObject& Skeleton::Bone(std::string_view name) const {
    return *Ref(Bones().Object(BoneIndex(name)));
}

void Skeleton::SetBoneColor(std::string_view name, Color tint) {
    // Colour and alpha are separate channels of the setup pose: a tint of (1, 0, 0, 0.5) becomes
    // Tint {1, 0, 0} and Alpha 0.5.
    TargetPose& setup = player().Setup(BoneIndex(name));
    setup[Channel::Tint] = {tint.r, tint.g, tint.b};
    setup[Channel::Alpha][0] = tint.a;
}

const std::vector<std::string>& Skeleton::Skins() const {
    return Bones().rig().skins;
}

bool Skeleton::HasSkin(std::string_view name) const {
    return FindSkin(Bones().rig(), name) != kNone;
}

void Skeleton::SetSkin(std::string_view name) {
    const int skin = FindSkin(Bones().rig(), name);
    if (skin == kNone) return Log::Error("There is no skin '{}' in '{}'", name, RigName());
    // The index is kept, not the name passed in, so after an alias `Skin()` still answers with the
    // entry in `Skins()`.
    _skin = skin;
    _bones->WearSkin(skin);
}

int Skeleton::FindSlot(std::string_view name) const {
    const int bone = FindOneBone(Bones().rig(), name);
    // `kNone` is no valid index, so it is ruled out before the node is looked at. A bone that is
    // no slot ends in the same error as an unknown name.
    if (bone != kNone && Bones().rig().nodes[bone].bone->isSlot) return bone;
    Log::Error("There is no slot '{}' in '{}'", name, RigName());
    return kNone;
}

void Skeleton::SetAttachment(std::string_view slotName, std::string_view name) {
    const int slot = FindSlot(slotName);
    if (slot == kNone) return;
    const int attachment = baked::FindAttachment(Bones().rig(), slot, name);
    // Finding nothing is an error only if something was asked for; with an empty name, `kNone`
    // goes through and empties the slot.
    if (attachment == kNone && !name.empty()) {
        return Log::Error("There is no attachment '{}' for the slot '{}' in '{}'", name, slotName, RigName());
    }
    // Channels hold floats, so node 12 is stored as 12.0; `Attachment` casts it back to find the
    // name.
    player().Setup(slot)[Channel::Show][0] = static_cast<float>(attachment);
}

std::string_view Skeleton::Attachment(std::string_view slotName) {
    const int slot = FindSlot(slotName);
    if (slot == kNone) return {};
    ApplyPose();
    const int shown = static_cast<int>(player().CurrentPose()[slot][Channel::Show][0]);
    return shown == kNone ? std::string_view() : Bones().rig().nodes.at(shown).name;
}

void Skeleton::SetToSetupPose() {
    const Pose setup = Bones().SetupPose();
    for (int bone = 0; bone < std::ssize(setup); ++bone) player().Setup(bone) = setup[bone];
    player().Cut();
}

void Skeleton::ApplyPose() {
    if (!_group) return;
    // Showing an attachment wakes whatever hangs on it, and that code is free to swap the rig.
    const std::shared_ptr<RigBones> bones = _bones;
    // The bones are moved only when `Evaluate` says so, but painting is tried regardless, since
    // `color` can change while the pose stands still.
    if (player().Evaluate()) bones->Show(player().CurrentPose());
    bones->Paint(color);
    ApplySettings();
}

void Skeleton::ApplySettings() {
    _group->sortingOrder = sortingOrder;
    _group->maskInteraction = maskInteraction;
    // Mirroring is a negative scale: `flipX` alone, with a factor of 1, gives (-1, 1).
    _group->transform().SetLocalScale(Vec2(flipX ? -1 : 1, flipY ? -1 : 1) * _unitsPerRigUnit);
    // The rig is an object of its own, so disabling this component hides it only because the state
    // is passed on here.
    _group->object().SetActive(IsEnabled());
}

Rect Skeleton::Bounds() const {
    // An empty box at the object's own position stands in when there is no rig or no picture on
    // show.
    const Rect origin = Rect::Around(transform().Position(), Vec2(0));
    return _bones ? _bones->Bounds().value_or(origin) : origin;
}

}  // namespace nursery
