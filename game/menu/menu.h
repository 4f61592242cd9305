#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton.h"

namespace nursery {

/// The main menu's baby, music and greeting. Between idles the baby plays peekaboo and shakes its rattle by turns.
class Menu final : public Component {
public:
    /// Set by the scene, with a rattle and playing "0_Idle". It may be swapped until this starts.
    Ref<Skeleton> animMollo;

private:
    void Wake() override;
    void Start() override;

    void Greet();
    void ClipCompleted(const TrackEntry& entry);

    /// Whether peekaboo, not the rattle, follows the next idle.
    bool one = true;
};

/// Shows one of the menu's figures and makes it the menu's baby. Add it before the `Menu`, so that it starts first.
class MMenuRandBabyes final : public Component {
public:
    static inline Ref<MMenuRandBabyes> instance;

    // Set by the scene.
    Ref<Menu> _menu;
    /// Inactive.
    std::vector<Ref<SceneObject>> objBabyes;

private:
    void Wake() override { instance = this; }
    void Start() override;
};

inline constexpr char kMenuIdleClip[] = "0_Idle";

/// The skin of the baby that the menu shows next. It is picked as the menu's load begins, so that the load brings
/// only that baby's page, and afresh once the menu has shown it.
std::string NextMenuBabySkin();

}  // namespace nursery
