#pragma once

#include <vector>

#include "engine/animation/bone_links.h"

namespace nursery::bathroom {

/// Turns a baby's eyes to whichever tool the child is holding.
class ToolGaze final : public Component {
public:
    // Set by the scene.
    /// Each has a `DraggedTool`.
    std::vector<Ref<SceneObject>> tools;
    std::vector<Ref<BoneTarget>> pupils;

private:
    void Update() override;
};

}  // namespace nursery::bathroom
