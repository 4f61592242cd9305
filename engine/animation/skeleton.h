#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_tracks.h"
#include "engine/render/sorting_group.h"

namespace nursery {

class RigBones;

/// Shows a rig and plays its clips; see `ClipTracks` for those.
///
///     auto& baby = room["Baby"].Get<Skeleton>();
///     baby.SetSkin("Panda");
///     baby.SetClips({"3_Happy", "3_Idle"}, true);
///     auto& bib = baby.Bone("Bib").Add<SpriteRenderer>();
///
/// The bones are real objects below one child, "Rig", from the moment the rig is set. They draw as one, with this
/// renderer's `sortingOrder`, `color` and `maskInteraction`; disabling it hides and stops them. Whatever is put on or
/// below a bone moves with it and draws at its place among the bones, whatever sorting order it has itself.
class Skeleton final : public Renderer, public ClipTracks, public Listed<Skeleton> {
public:
    /// `rig` is a name like "rigs/fly".
    explicit Skeleton(std::string rig = {});
    ~Skeleton() override;

    /// Mirror the rig about the object's origin, with all that hangs on its bones.
    bool flipX = false;
    bool flipY = false;

    /// Builds another rig in its default skin, and clears the tracks. What hung on the old bones is destroyed with
    /// them. Setting the present rig does nothing. Throws a `ContentError` for an unknown one.
    void SetRig(std::string_view rig);
    const std::string& RigName() const { return ClipSource(); }

    /// By name, with parents before it where names repeat: "EyeL/Pupil". Throws unless there is exactly one.
    SceneObject& Bone(std::string_view name) const;
    SceneObject* FindBone(std::string_view name) const;

    /// Takes a skin's name or alias. An unknown one is a logged error and changes nothing.
    void SetSkin(std::string_view name);
    bool HasSkin(std::string_view name) const;
    const std::string& Skin() const { return Skins()[_skin]; }
    const std::vector<std::string>& Skins() const;

    /// What the slot shows whenever no clip keys it; an empty name shows nothing. It outlasts changes of clip and of
    /// skin. An unknown slot or attachment is a logged error.
    void SetAttachment(std::string_view slot, std::string_view name);
    /// What the slot shows now; empty for nothing.
    std::string_view Attachment(std::string_view slot);

    /// The colour of a bone and those below it whenever no clip keys it. Throws like `Bone`.
    void SetBoneColor(std::string_view name, Color tint);

    /// Undoes `SetAttachment` and `SetBoneColor`, and cuts any cross-fade short. Clips that are still set go on having
    /// their say.
    void SetToSetupPose();

    /// Moves the bones to where the clips are now, for code that cannot wait for the frame's end.
    void ApplyPose();

    Rect Bounds() const override;
    bool DrawsItself() const override { return false; }
    void Draw(Painter&) override {}

private:
    void OnAdded() override;
    void Update() override { AdvanceClips(); }
    void OnDisable() override { player().Cut(); }
    void OnDestroy() override { DropBones(); }

    const RigBones& Bones() const;
    void DropBones();
    void ApplySettings();
    int BoneIndex(std::string_view name) const;
    int FindSlot(std::string_view name) const;

    std::string _firstRig;
    std::shared_ptr<RigBones> _bones;
    Ref<SortingGroup> _group;
    float _unitsPerRigUnit = 1;
    int _skin = 0;
};

}  // namespace nursery
