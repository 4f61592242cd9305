#pragma once

#include <memory>
#include <vector>

#include "engine/animation/posed_object.h"
#include "engine/content/loaded_art.h"
#include "engine/render/sprite_renderer.h"

namespace nursery {

/// The scene objects that one rig is built of. Bones are numbered as the rig's nodes are.
class RigBones {
public:
    /// Builds them below `root`, in the default skin.
    RigBones(std::shared_ptr<const LoadedArt> art, SceneObject& root);

    const baked::Art& rig() const { return _art->baked; }
    SceneObject* Object(int bone) const { return _bones[bone].object.get(); }
    Pose SetupPose() const;

    void WearSkin(int skin);
    void Show(const Pose& pose);
    /// Multiplies every bone's colour by `tint`. Does nothing unless that or the pose's colours have changed.
    void Paint(Color tint);

    /// The box in the world round the pictures on show, if there are any.
    std::optional<Rect> Bounds() const;

private:
    struct Bone {
        PosedObject object;
        Ref<SpriteRenderer> renderer;
        Color color;  ///< With those of the bones above.
    };

    SceneObject& ParentOf(const baked::Node& node, SceneObject& root) const;
    void AddBone(const baked::Node& node, SceneObject& parent);
    void ShowAttachment(int slot, int attachment) const;

    std::shared_ptr<const LoadedArt> _art;
    std::vector<Bone> _bones;
    std::optional<Color> _paintedTint;
};

}  // namespace nursery
