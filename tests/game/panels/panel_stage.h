/*
 * Registers one extra room with the game, furnished by the caller, so that a panel can be tried on
 * a canvas without a real room around it. The constructor registers the room, waits for the boot
 * to pass and then opens it, so objects can be looked up by path as soon as it returns.
 */
#pragma once

#include <functional>

#include "engine/content/content.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "game/state/record/progress.h"
#include "tests/harness/game.h"

namespace nursery {

/// The booted game in a bare room of the test's own, with a camera and a canvas.
class PanelStage : public Game {
public:
    using Furnish = std::function<void(SceneObject& canvas)>;

    explicit PanelStage(const Furnish& furnish, RenderMode mode = RenderMode::Overlay, IVec2 size = {1280, 720})
        : Game(DriverOptions{.size = size}) {
        // Capturing by value copies furnish and mode, so the registered wiring does not depend on
        // the constructor's arguments still existing when it runs.
        const auto wire = [=](Scene& scene) {
            scene.Create("Camera").Add<Camera>();
            SceneObject& canvas = scene.Create("Hud");
            canvas.Add<Canvas>(mode).sortingOrder = 100;
            furnish(canvas);
        };
        SceneManager::Register({.name = "PanelStage", .wire = wire});
        Wait(kBootSeconds);
        Open("PanelStage");
    }

    template <class T>
    T& The(std::string_view path) const {
        return Find(path).Get<T>();
    }

    static std::vector<Sprite> Icons(std::size_t count) {
        const std::vector<Sprite> needs = Content::GetSprites("sheets/needs");
        std::vector<Sprite> icons;
        // Past its end the sheet starts over: with 4 sprites, the sixth icon is needs[1]. The
        // sheet must hold at least one sprite unless count is 0.
        for (std::size_t i = 0; i < count; ++i) icons.push_back(needs[i % needs.size()]);
        return icons;
    }

private:
    static constexpr float kBootSeconds = 5;
};

}  // namespace nursery
