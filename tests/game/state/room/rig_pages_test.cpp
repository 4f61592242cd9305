#include "tests/harness/game.h"
#include "tests/support/pages_in_memory.h"

namespace nursery {
namespace {

constexpr float kChangeSeconds = 4;

struct Visit {
    std::string scene;  ///< Opened; else the room of `step` is entered with Panda.
    std::string pages;
    int step = 0;
    bool isOlder = false;
};

// Each scene in turn, drawn as the window draws: what it shows comes with its load, and no other baby stays behind.
const Visit kVisits[] = {
    {.scene = "NewSelectionMenu", .pages = "Tiba Kitty Puppy Panda Giraffe Unicorn"},
    {.pages = "Panda", .step = 2},
    {.scene = "AquariumFeeding", .pages = ""},
    {.pages = "Panda", .step = 6},
    {.scene = "RateMeScene", .pages = "Tiba"},
    {.pages = "Panda", .step = 3},
    {.scene = "SelectionMenu", .pages = "Tiba Kitty Puppy Panda Giraffe Unicorn", .isOlder = true},
    // The wardrobe's clothes come as the wardrobe is about to open.
    {.pages = "Panda", .step = 3, .isOlder = true},
    {.pages = "Panda", .step = 5, .isOlder = true},
};

void PlayVisits(bool isOlder) {
    Game game({.boot = {.isOlder = isOlder}});
    game.Bench(kChangeSeconds);
    const std::string menu = PagesInMemory("rigs/baby");
    EXPECT_TRUE(menu.find(' ') == menu.npos && !menu.empty()) << "the menu shows one baby, not " << menu;
    for (const Visit& visit : kVisits) {
        if (visit.isOlder != isOlder) continue;
        visit.scene.empty() ? probe::Enter("Panda", visit.step) : probe::Open(visit.scene);
        game.Bench(kChangeSeconds);
        EXPECT_EQ(PagesInMemory("rigs/baby"), visit.pages) << probe::SceneName() << ", step " << visit.step;
    }
}

TEST(RigPages, EachScenesLoadBringsTheBabiesThatItShowsAndFreesTheOthers) {
    PlayVisits(/*isOlder=*/false);
}

TEST(RigPages, SoDoTheOlderScenes) {
    PlayVisits(/*isOlder=*/true);
}

}  // namespace
}  // namespace nursery
