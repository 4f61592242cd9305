#include "game/rooms/kitchen/older/shake.h"
#include "game/state/needs/task.h"
#include "tests/harness/players/older_kitchen_player.h"

namespace nursery::kitchen {
namespace {

constexpr std::string_view kBottle = "Worktop/1/1";
constexpr int kTaps = 4;
/// A shaker takes taps a moment after it shows.
constexpr float kReadySeconds = 0.3f;

// The milk is made by four taps, each once the shaking has stopped; after the fourth the bottle shrinks away, and only
// then is the drink done.
TEST(OlderKitchenShaker, TheBottleTakesFourTapsAndShrinksAwayBeforeTheDrinkIsDone) {
    Game game(Older());
    EnterCampaign(game, "Kitty", static_cast<int>(Task::KitchenBottle));
    OlderKitchenPlayer player(game);
    player.PlayUntil([&] { return game.IsActive(kBottle) && game.IsTarget(kBottle); }, "the bottle to shake");
    game.Wait(kReadySeconds);
    const Shake& shaker = game.Find(kBottle).Get<Shake>();
    const Transform& bottle = game.Find(kBottle).parent()->transform();
    std::string done;
    Shake::OnEndShake() += Unowned([&done](const std::string& name) { done = name; });

    for (int tap = 0; tap < kTaps; ++tap) {
        game.WaitUntil([&] { return shaker.IsClick; }, fmt::format("the shaking to stop before tap {}", tap + 1));
        game.Tap(kBottle);
    }
    game.WaitUntil([&] { return bottle.LocalScale().x < 0.1f || !done.empty(); }, "the bottle to shrink away");
    EXPECT_EQ(done, "") << "the drink was done before the bottle had gone";
    game.WaitUntil([&] { return !done.empty(); }, "the drink");
    EXPECT_EQ(done, "1");
}

}  // namespace
}  // namespace nursery::kitchen
