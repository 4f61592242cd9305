#pragma once

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "tests/harness/game.h"

namespace nursery {

/// The running game, in a scene that has only a camera.
class EmptyRoom : public testing::Test {
protected:
    Transform& At(Vec2 place, std::string name = "Point") {
        Transform& point = room.Create(std::move(name)).transform();
        point.SetPosition(place);
        return point;
    }

    static Vec2 InWindow(Vec2 place) { return Screen::ToWindow(Camera::Main()->WorldToScreen(place)); }

    /// Whether exactly one finger shows, and its tip is on that place in the world.
    static bool IsFingerAt(Vec2 place) {
        const std::vector<Vec2> tips = probe::Hints();
        return tips.size() == 1 && glm::distance(tips[0], InWindow(place)) < 3;
    }

    Game game;
    Scene& room = Enter();

private:
    Scene& Enter() {
        game.WaitForScene("MainMenu");
        SceneManager::Register(
            {.name = "EmptyRoom", .wire = [](Scene& scene) { scene.Create("Camera").Add<Camera>(); }});
        game.Open("EmptyRoom");
        return SceneManager::Active();
    }
};

}  // namespace nursery
