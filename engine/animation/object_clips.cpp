/*
 * Finds the objects that a source's clips move, remembers their colours and active children, and
 * writes evaluated poses to them. The targets, the setup pose and the clips' target indexes share
 * one order. ApplyPose belongs after AdvanceClips and skips targets whose pose has not changed.
 */
#include "engine/animation/object_clips.h"

#include "engine/animation/skeleton.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace nursery {

using baked::Channel;

ObjectClips::ObjectClips(SceneObject& root, const std::string& source) {
    Pose setup;
    for (const std::string& path : LoadClips(source).targets) {
        SceneObject* object = path == "." ? &root : root.FindChild(path);
        if (!object) Log::Error("'{}' moves '{}', which '{}' does not have", source, path, root.Path());
        // A missing object still gets its entry, or the later indexes would point at the wrong
        // target.
        Target& target = _targets.emplace_back(MakeTarget(object));
        TargetPose& pose = setup.emplace_back();
        pose[Channel::Alpha][0] = target.setupAlpha;
        // Records the setup alpha as shown, so the first pose does not count it as a change.
        if (object) target.object.Show(pose);
    }
    UseClips(source, std::move(setup));
}

ObjectClips::Target ObjectClips::MakeTarget(SceneObject* object) {
    const bool isInInterface = object && object->parent() && object->parent()->Find<RectTransform>();
    Target target{PosedObject(object, isInInterface ? 1 : 1 / kPixelsPerUnit)};
    if (!object) return target;
    CollectPaints(*object, target.paints);
    for (const Paint& paint : target.paints) target.setupAlpha = std::max(target.setupAlpha, paint.setup.a);
    for (const Ref<SceneObject>& child : object->Children()) target.children.emplace_back(child, child->IsActiveSelf());
    return target;
}

void ObjectClips::CollectPaints(const SceneObject& object, std::vector<Paint>& paints) {
    const auto add = [&paints](auto& painted) { paints.push_back({painted, &painted.color, painted.color}); };
    object.ForEach<Graphic>(add);
    if (!object.Find<Canvas>()) object.ForEach<Renderer>(add);
    if (object.Find<Skeleton>()) return;  // It paints its own bones.
    for (const Ref<SceneObject>& child : object.Children()) CollectPaints(*child, paints);
}

void ObjectClips::ApplyPose() {
    if (!player().Evaluate()) return;
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        Target& target = _targets[i];
        const TargetPose& pose = player().CurrentPose()[i];
        if (!target.object.get() || pose.IsSame(target.object.Shown())) continue;
        const bool isSwitched = pose[Channel::Show] != target.object.Shown()[Channel::Show];
        // Reads the colour still recorded as shown, which Show replaces below. RereadSetup
        // likewise needs the old record, to tell which channels were at rest.
        ShowColor(target, pose);
        target.object.RereadSetup();
        target.object.Show(pose);
        if (isSwitched) ShowChild(target, pose[Channel::Show]);
    }
}

void ObjectClips::Rest() {
    // Without the cut, clearing could begin fades, and the pose applied here would still be near
    // the old one. It also marks the pose stale, so that ApplyPose does not return early.
    player().Cut();
    ClearTracks();
    ApplyPose();
}

void ObjectClips::ShowColor(const Target& target, const TargetPose& pose) {
    const Color color = ColorOf(pose);
    const Color before = ColorOf(target.object.Shown());
    for (const Paint& paint : target.paints) {
        if (!paint.owner) continue;
        if (color.WithAlpha(1) != before.WithAlpha(1)) *paint.color = (paint.setup * color).WithAlpha(paint.color->a);
        // Paints of alpha 1 and 0.5 have shares of 1 and 0.5, so a pose alpha of 0.4 gives them
        // 0.4 and 0.2. If all began at 0, each takes the pose alpha whole.
        const float share = target.setupAlpha > 0 ? paint.setup.a / target.setupAlpha : 1;
        if (color.a != before.a) paint.color->a = color.a * share;
    }
}

void ObjectClips::ShowChild(const Target& target, const baked::ChannelValue& shown) const {
    const bool isKeyed = baked::IsSet(shown);
    const SceneObject* chosen =
        isKeyed && shown[0] >= 0 ? _targets.at(static_cast<int>(shown[0])).object.get() : nullptr;
    // An unset value gives each child back the state it had at the start, and a negative index
    // turns them all off.
    for (const auto& [child, wasActive] : target.children) {
        if (child) child->SetActive(isKeyed ? child.get() == chosen : wasActive);
    }
}

}  // namespace nursery
