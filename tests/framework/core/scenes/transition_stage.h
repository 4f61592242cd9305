/*
 * Supplies the fixture shared by the scene tests, which turns the waking and unloading of scenes
 * and the darkening of the screen into diary entries. A test requests a transition, lets frames
 * pass and compares the diary with one ordered list.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/registry.h"
#include "engine/content/scene_art.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/fade/service_fade.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/settings/quv_settings.h"
#include "tests/support/expected_log.h"
#include "tests/support/frames.h"

namespace nursery {

/// A few empty scenes, starting in "A", with the game's own fader and a diary of what happens.
class TransitionStage : public testing::Test {
protected:
    TransitionStage() {
        InstallSceneArt();
        RegisterTemplates();
        QuvSettings::settings().first_scene_name = "Home";
        for (const char* name : {"InitScene", "Home", "A", "B", "Offer"}) {
            // The entry is written when the scene is wired. Names outside this list, such as
            // "Attic", serve the tests as missing scenes.
            SceneManager::Register({.name = name, .wire = [this](Scene& scene) { Note("wake " + scene.name()); }});
        }
        SceneManager::LoadNow("A");
        // Loading "A" has just written "wake A"; clearing it lets each test start with an empty
        // diary. The listeners are added afterwards, so they record nothing of the setup.
        diary.clear();
        SceneManager::OnUnloaded() += Unowned([this](const std::string& name) { Note("unload " + name); });
        SceneLoaderBase::OnScreenObscured() += Noting("dark");
    }

    void Note(std::string entry) { diary.push_back(std::move(entry)); }
    // The action holds a copy of the entry but a pointer to the fixture, so it must not be called
    // after the test has ended.
    Action Noting(std::string entry) {
        return Unowned([this, entry] { Note(entry); });
    }

    /// Runs until the loader is idle, and tells how many seconds that took.
    static float Finish() {
        int frames = 0;
        // The limit of 600 frames turns a transition that hangs into a failed expectation. If the
        // loader is idle already, no frame runs and the result is 0.
        for (; SceneLoaderBase::IsLoadingLevel() && frames < 600; ++frames) RunFrames();
        EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
        return static_cast<float>(frames) * kTestFrame;
    }

    static std::string Current() { return SceneLoaderBase::GetCurrentSceneName(); }
    // Needs an existing fader, as does Alpha, since the instance is used without a check.
    static SceneObject& Fader() { return ServiceFade::Instance()->object(); }
    static float Alpha() { return Fader().Get<CanvasGroup>().alpha; }

    std::vector<std::string> diary;
};

}  // namespace nursery
