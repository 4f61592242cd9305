// The half of the probe that looks: what is on the screen, and where.

#include "engine/input/touch_targets.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "game/state/hints/hands.h"
#include "tools/drive/game_probe.h"

namespace nursery::probe {

std::string SceneName() {
    return SceneManager::Active().name();
}

std::vector<Target> Targets() {
    std::vector<Target> targets;
    for (const TouchTarget& target : TouchTargets::List()) {
        // Each axis is sorted anew after the conversion, which may turn one over: corners (0, 90)
        // and (50, 10) are given as (0, 10) and (50, 90), so the first corner stays the smaller
        // one.
        const Vec2 a = Screen::ToWindow(target.box.min);
        const Vec2 b = Screen::ToWindow(target.box.max);
        targets.push_back({target.path, {glm::min(a, b), glm::max(a, b)}, target.takesDrags});
    }
    return targets;
}

std::vector<Vec2> Hints() {
    std::vector<Vec2> tips = VisibleFingertips();
    for (Vec2& tip : tips) tip = Screen::ToWindow(tip);
    return tips;
}

std::vector<std::string> Texts() {
    return Ui::VisibleTexts();
}

// On an overlay canvas the position already counts as a screen point. Under another canvas, or
// under none, it is a place in the world and goes through the main camera first.
Vec2 PlaceOf(const SceneObject& object) {
    const Canvas* canvas = object.FindInParents<Canvas>();
    const Vec2 position(object.transform().Position());
    return Screen::ToWindow(canvas && canvas->IsOverlay() ? position : Camera::Main()->WorldToScreen(position));
}

}  // namespace nursery::probe
