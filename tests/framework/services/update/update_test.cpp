/*
 * Runs the start-up against a scripted store and checks when the menu is reached. The store's
 * answer is set before the Game is made, since the start-up does the asking; after that the test
 * speaks for the store through its listener. The last test works on the loadable alone, without a
 * game.
 */
#include "framework/services/update/in_app_update.h"

#include <gmock/gmock.h>

#include "tests/harness/game.h"
#include "tests/support/expected_log.h"
#include "tools/drive/phone/scripted_phone.h"

// The store's update check, which the way from the start-up scene to the menu waits for.

namespace nursery {
namespace {

constexpr std::int64_t kMegabyte = 1'048'576;

class UpdateCheck : public testing::Test {
protected:
    ScriptedAppUpdate& store = *ScriptedPhone::Current().update;

    static bool IsInMenu() { return probe::SceneName() == "MainMenu"; }
};

TEST_F(UpdateCheck, ADownloadingUpdateHoldsTheStartWithItsProgressUntilTheStoreIsDone) {
    store.answer = ScriptedAppUpdate::Answer::None;
    Game game({.isPhone = true});
    game.Wait(3);
    ASSERT_NE(store.listener, nullptr);
    EXPECT_FALSE(IsInMenu());

    store.listener->onBeginLoadAppUpdate(2 * kMegabyte);
    store.listener->onLoadProgressAppUpdated(kMegabyte);
    game.Wait(0.5f);
    game.Look("downloading");
    EXPECT_TRUE(game.ShowsText("1/2 Mb Please wait, the update is downloading."));
    EXPECT_FALSE(IsInMenu());

    store.listener->onSkippedAppUpdate();
    game.WaitForScene("MainMenu", 5);
}

TEST_F(UpdateCheck, AStoreThatThrowsIsLoggedAndTheGameStartsAnyway) {
    // Made before the game, so it is already listening when the start-up logs the throw.
    const ExpectedLog failed("Check app version");
    store.answer = ScriptedAppUpdate::Answer::Throw;
    Game game({.isPhone = true});
    game.WaitForScene("MainMenu", 5);
}

TEST(UpdateLoadable, AnUpdateOfUnknownSizeShowsNoProgress) {
    InAppUpdateLoadable loadable(nullptr);
    // A total of 0 leaves nothing to divide by, so one loaded megabyte must still read as progress
    // 0, and only Dispose finishes the loadable.
    loadable.OnBeginLoadUpdate(0);
    loadable.OnLoadProgressChanged(kMegabyte);
    EXPECT_EQ(loadable.progress(), 0);
    EXPECT_FALSE(loadable.isDone());
    loadable.Dispose();
    EXPECT_TRUE(loadable.isDone());
}

}  // namespace
}  // namespace nursery
