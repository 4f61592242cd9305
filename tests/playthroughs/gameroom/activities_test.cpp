#include "game/state/products/clothes_changable_person.h"
#include "tests/playthroughs/gameroom/playroom.h"

namespace nursery::gameroom {
namespace {

/// The row whose first toy is the wardrobe.
constexpr int kClothesFirst = 1;

const SpriteRenderer& Worn(const Ref<SpriteRenderer>& part) {
    return *part;
}

TEST(GameRoomClothes, DressTheBabyAndItsDoubleAndEndWithTheTick) {
    Playroom game({.framesPerSecond = 20});
    game.Begin(kClothesFirst, "Giraffe");
    game.PlayUpTo("Shelf1_0");
    game.Look("the wardrobe opens on the costumes");
    EXPECT_FALSE(game.IsActive("Baby/Giraffe"));

    game.Tap("Shelf1_1");
    game.Wait(1);
    game.Look("a dragon");
    const auto& baby = Playroom::Baby().Get<ClothesChangablePerson>();
    EXPECT_TRUE(Worn(baby._headClothes).sprite);
    EXPECT_TRUE(Worn(baby._tail).sprite);

    game.Tap("Tab0");
    game.Tap("Shelf0_4");
    game.Tap("Tab5");
    game.Tap("Shelf5_3");
    game.Wait(1);
    game.Look("a party hat over the dragon, and shades");

    game.Tap("Confirm");
    game.WaitUntil([&] { return game.IsActive("Baby/Giraffe"); }, "the baby back in the room");
    game.Wait(1);
    game.Look("the baby wears it in the room");
    EXPECT_TRUE(Worn(baby._glasses).sprite);
    EXPECT_TRUE(Progress::mollo().OnClothes);
}

}  // namespace
}  // namespace nursery::gameroom

namespace nursery::gameroom {
namespace {

class GameRoomScreen : public testing::TestWithParam<IVec2> {};

// Every tab and the first shelf stay whole on the screen, and clear of one another.
TEST_P(GameRoomScreen, ShowsTheWholeWardrobe) {
    Playroom game({.size = GetParam(), .framesPerSecond = 20});
    game.Begin(kClothesFirst, "Unicorn");
    game.PlayUpTo("Shelf1_10");
    game.Wait(4);  // Past the bounce.
    game.Tap("Shelf1_4");
    game.Wait(1);
    game.Look("the wardrobe");
    const Rect screen{Vec2(0), Vec2(GetParam())};
    for (const probe::Target& target : probe::Targets()) {
        const bool isWardrobe = target.name.find("Wardrobe/") != std::string::npos;
        if (!isWardrobe || target.name.ends_with("Window")) continue;
        EXPECT_TRUE(screen.Contains(target.box.min) && screen.Contains(target.box.max)) << target.name;
    }
    for (int tab = 0; tab < 6; ++tab) EXPECT_TRUE(game.IsTarget("Tab" + std::to_string(tab))) << tab;
    EXPECT_TRUE(game.IsTarget("Confirm"));
}

INSTANTIATE_TEST_SUITE_P(GameRoom, GameRoomScreen,
                         testing::Values(IVec2(1024, 768), IVec2(1280, 720), IVec2(1680, 720)), [](const auto& size) {
                             return std::to_string(size.param.x) + "x" + std::to_string(size.param.y);
                         });

}  // namespace
}  // namespace nursery::gameroom
