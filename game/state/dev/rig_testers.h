#pragma once

#include <string>

#include "engine/animation/skeleton.h"
#include "engine/ui/controls/button.h"

// Components for trying a rig out in a scratch scene. No scene of the game has them.
namespace nursery {

/// Plays the pacifier's clips in a row, showing and hiding the pacifier on their events.
class SkeloTest final : public Component {
public:
    // Set by the scene.
    Ref<Skeleton> skeletonAnimation;
    Ref<SceneObject> niple;

    /// Hides the pacifier if that is the clip which throws it away.
    void DeactivateNipple(const TrackEntry& entry);

private:
    void Start() override;

    void ClipEventReached(const TrackEntry&, const std::string& name);
};

/// Puts on the second pacifier and bib skins, and five seconds later the third.
class testMollo final : public Component {
public:
    // Set by the scene.
    Ref<Skeleton> anim;

private:
    void Start() override { StartRoutine(ChangeSkins()); }

    Routine ChangeSkins();
};

/// Two buttons' worth of attachments for one slot.
class TestMolloCloses final : public Component {
public:
    // Set by the scene.
    Ref<Skeleton> anim;
    std::string slot;
    /// As the save record names attachments: "Clothes/HClothes/HClothes5".
    std::string TwoCl;
    /// Each calls its handler below while this is active.
    Ref<Button> btnOne;
    Ref<Button> btnTwo;

    void OnbtnOneClick();
    /// Each click puts on the next hat.
    void OnbtbtnTwoClick();

private:
    void OnEnable() override;
    void OnDisable() override;

    int count = 1;
};

}  // namespace nursery
