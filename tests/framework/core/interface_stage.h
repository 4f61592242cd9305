#pragma once

#include <optional>

#include "engine/content/content.h"
#include "engine/platform/screen.h"
#include "engine/platform/scripted_device.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/harness/game.h"
#include "tests/support/expected_log.h"

namespace nursery {

/// The real game, with a bare stage in place of its first scene.
class InterfaceStage : public testing::Test {
protected:
    /// In the window; clear of anything in the middle.
    static constexpr Vec2 kCorner{40, 680};

    /// Boots the game and waits for the stage. `wire` is given its canvas, again at every load.
    void Start(const std::function<void(SceneObject& hud)>& wire = {}, DriverOptions options = {}) {
        game.emplace(std::move(options));
        SceneManager::Register({.name = "MainMenu", .wire = [wire](Scene& scene) {
                                    scene.Create("Camera").Add<Camera>();
                                    SceneObject& hud = scene.Create("Hud").Add<Canvas>().object();
                                    if (wire) wire(hud);
                                }});
        WaitForStage();
    }

    /// Also waits for the fader to clear, which takes touches until then.
    void WaitForStage() {
        game->WaitForScene("MainMenu");
        game->Wait(0.6f);
    }

    static SceneObject& AddPicture(SceneObject& parent, std::string name, Vec2 place, const char* sprite = "Blank") {
        RectTransform& rect = AddRect(parent, std::move(name), Vec2(156));
        rect.SetAnchoredPosition(place);
        return rect.object().Add<Image>(Content::GetSprite(std::string("sheets/buttons/") + sprite)).object();
    }

    static Text& AddLabel(SceneObject& parent, std::string name, std::string text = {}) {
        return AddRect(parent, std::move(name), {600, 130}).object().Add<Text>(std::move(text));
    }

    /// Taps the middle of the text that reads exactly so.
    void TapText(std::string_view shown) {
        for (const Ref<Text>& text : SceneManager::FindAll<Text>()) {
            if (text->text == shown) return game->TapAt(Screen::ToWindow(text->rect().ScreenRect().Center()));
        }
        game->Stuck(shown);
    }

    std::optional<Game> game;
};

}  // namespace nursery
