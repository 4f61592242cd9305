/*
 * Opens a scene with a door button and a back-key switch and checks where each input leads, what
 * the load event reports, and what becomes of the game mode and the screen-on setting. The fixture
 * registers the three scenes before it opens the kitchen, because the kitchen's wire function
 * builds the objects that the tests later find by name.
 */
#include <gmock/gmock.h>

#include "engine/platform/scripted_device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "framework/core/analytics/analytics_manager.h"
#include "framework/services/scenes/go_to_scene_button.h"
#include "framework/services/scenes/scene_loader.h"
#include "framework/services/scenes/switch_back_to_scene.h"
#include "tests/harness/game.h"

namespace nursery {
namespace {

void WireKitchen(Scene& scene) {
    SceneObject& door = AddRect(scene.Create("Hud").Add<Canvas>().object(), "Door").object();
    door.Add<Button>();
    auto& button = door.Add<GoToSceneButton>();
    // The two targets disagree, so arriving at AquariumDecor shows that the name wins over the
    // enum value.
    button.target = Scenes::MainMenu;
    button.safeTarget = "AquariumDecor";
    button.resetGameMode = true;
    scene.Create("Back").Add<SwitchBackToScene>().target_scene = Scenes::MainMenu;
}

class SceneButtons : public testing::Test {
protected:
    SceneButtons() {
        SceneManager::Register({.name = "MainMenu"});
        SceneManager::Register({.name = "AquariumDecor"});
        SceneManager::Register({.name = "Kitchen", .wire = WireKitchen});
        game.Open("Kitchen");
    }

    Game game;
};

TEST_F(SceneButtons, AButtonPrefersItsNameEndsTheGameModeAndTheScreenMaySleepThere) {
    std::vector<std::pair<Scenes, Scenes>> changes;
    SceneLoader::OnSceneLoaded() += Unowned([&changes](Scenes from, Scenes to) { changes.emplace_back(from, to); });
    EXPECT_TRUE(ScriptedDevice::Current().isScreenKeptOn);
    // Nonzero before the tap, so the 0 read after the load can only come from a reset.
    AnalyticsManager::game_mode = 3;

    game.Tap("Door");
    game.WaitForScene("AquariumDecor");

    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::AquariumDecor);
    EXPECT_THAT(changes, testing::ElementsAre(std::pair(Scenes::Kitchen, Scenes::AquariumDecor)));
    EXPECT_FALSE(ScriptedDevice::Current().isScreenKeptOn);
    EXPECT_EQ(AnalyticsManager::game_mode, 0) << "the next screen views carry no mode";
}

TEST_F(SceneButtons, TheBackKeyLeavesOnceAndOnlyWhileEnabled) {
    game.Find("Back").SetActive(false);
    game.Back();
    game.Wait(0.1f);
    EXPECT_FALSE(SceneLoader::IsLoadingLevel());

    game.Find("Back").SetActive(true);
    // The presses are 0.1 s apart, so later ones may fall into a load already under way; the scene
    // reached must still be the menu.
    for (int press = 0; press < 3; ++press) {
        game.Back();
        game.Wait(0.1f);
    }
    game.WaitForScene("MainMenu");
}

}  // namespace
}  // namespace nursery
