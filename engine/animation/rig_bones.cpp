/*
 * Builds a rig's bones as scene objects and keeps them in step with poses, skins and colours.
 * Bones, nodes and poses share one index, with parents ahead of their children, and both building
 * and painting lean on that order. Show applies a pose and voids the painted tint when a colour
 * has changed; Paint must follow for the renderers to get the new colours.
 */
#include "engine/animation/rig_bones.h"

#include <stdexcept>

#include "engine/content/building/components.h"

namespace nursery {
namespace {

using baked::Channel;
using baked::kNone;

bool HasPicture(const baked::Node& node) {
    return std::ranges::any_of(node.bone->pictureBySkin, [](int picture) { return picture != kNone; });
}

}  // namespace

RigBones::RigBones(std::shared_ptr<const LoadedArt> art, SceneObject& root) : _art(std::move(art)) {
    for (const baked::Node& node : rig().nodes) AddBone(node, ParentOf(node, root));
    WearSkin(0);
    Show(SetupPose());
}

SceneObject& RigBones::ParentOf(const baked::Node& node, SceneObject& root) const {
    if (node.parent == kNone) return root;
    // The baker lists a parent before its children; a file that does not is broken, not a reason to crash.
    SceneObject* parent = node.parent >= 0 && node.parent < std::ssize(_bones) ? Object(node.parent) : nullptr;
    if (!parent) throw std::runtime_error("a rig lists the bone \"" + node.name + "\" before its parent");
    return *parent;
}

void RigBones::AddBone(const baked::Node& node, SceneObject& parent) {
    SceneObject& object = AddBareObject(parent, node);
    AddMarks(object, node);
    // Added when any skin has a picture here, so that WearSkin can change skins without adding
    // components.
    Ref<SpriteRenderer> renderer = HasPicture(node) ? &object.Add<SpriteRenderer>() : nullptr;
    _bones.push_back({PosedObject(object, 1 / kPixelsPerUnit), renderer, kWhite});
}

Pose RigBones::SetupPose() const {
    Pose pose;
    for (const baked::Node& node : rig().nodes) {
        TargetPose& bone = pose.emplace_back();
        bone[Channel::Alpha][0] = node.opacity;
        // A root gets depth 0 even when it names none; other bones without a depth stay unset.
        if (node.bone->depth || node.parent == kNone)
            bone[Channel::Depth][0] = static_cast<float>(node.bone->depth.value_or(0));
        if (node.bone->isSlot) bone[Channel::Show][0] = static_cast<float>(node.bone->defaultAttachment);
    }
    return pose;
}

void RigBones::WearSkin(int skin) {
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        if (!_bones[i].renderer) continue;
        // The skin must be a valid index into this list.
        const int picture = rig().nodes[i].bone->pictureBySkin[skin];
        _bones[i].renderer->sprite = picture == kNone ? Sprite() : _art->sprites[picture];
    }
}

void RigBones::Show(const Pose& pose) {
    for (int i = 0; i < std::ssize(_bones) && i < std::ssize(pose); ++i) {
        PosedObject& bone = _bones[i].object;
        if (pose[i].IsSame(bone.Shown()) || !bone.get()) continue;
        const float attachment = pose[i][Channel::Show][0];
        const bool isSwitched = attachment != bone.Shown()[Channel::Show][0];
        // Compared before bone.Show overwrites the record. The reset makes the next Paint run even
        // with the same tint.
        if (ColorOf(pose[i]) != ColorOf(bone.Shown())) _paintedTint.reset();
        bone.Show(pose[i]);
        if (isSwitched) ShowAttachment(i, static_cast<int>(attachment));
    }
}

void RigBones::ShowAttachment(int slot, int attachment) const {
    for (const int child : rig().nodes[slot].children) {
        if (SceneObject* object = Object(child)) object->SetActive(child == attachment);
    }
}

void RigBones::Paint(Color tint) {
    // An emptied optional equals no tint, so a reset leads to a repaint.
    if (std::exchange(_paintedTint, tint) == tint) return;
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        const int parent = rig().nodes[i].parent;
        Bone& bone = _bones[i];
        // The parent comes earlier in the list, so its colour is already done: a tint alpha of 0.5
        // on a root of 0.5 gives 0.25, and a child of alpha 1 keeps 0.25.
        const Color color = (parent == kNone ? tint : _bones[parent].color) * ColorOf(bone.object.Shown());
        if (std::exchange(bone.color, color) != color && bone.renderer) bone.renderer->color = color;
    }
}

std::optional<Rect> RigBones::Bounds() const {
    std::optional<Rect> bounds;
    for (const Bone& bone : _bones) {
        const SpriteRenderer* renderer = bone.renderer.get();
        // Goes by the colour of the last Paint, so bones faded out through a parent are left out
        // too.
        if (!renderer || !renderer->sprite || !renderer->object().IsActiveInHierarchy() || bone.color.a <= 0) continue;
        bounds = bounds ? bounds->Union(renderer->Bounds()) : renderer->Bounds();
    }
    return bounds;
}

}  // namespace nursery
