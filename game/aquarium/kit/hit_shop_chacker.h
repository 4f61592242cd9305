#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/canvas.h"

namespace nursery::aquarium {

/// Tells whether the first finger is on a registered part of the interface, so that icons lying beneath the home
/// button or a dialog ignore it. One in every scene with icons, added before them.
class HitShopChacker final : public Component {
public:
    static void AddGraphicRaycaster(Canvas& raycaster);
    /// False without a checker or a finger.
    static bool HitUI();

private:
    void Wake() override { _instance = this; }

    /// The checker of the scene now playing. A `Ref` forgets a checker that is destroyed with its scene.
    static inline Ref<HitShopChacker> _instance;

    std::vector<Ref<Canvas>> _ignoreCanvas;
};

/// Registers its canvas with the scene's checker whenever it becomes active.
class GraphicRaycasterFinder final : public Component {
public:
    // Set by the scene, or its own object's canvas.
    Ref<Canvas> _graphicRaycaster;

private:
    void OnEnable() override;
};

}  // namespace nursery::aquarium
