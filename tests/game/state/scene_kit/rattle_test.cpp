/*
 * Follows a rattle from the baby's hand to the throw: the clips set on the skeleton decide whether
 * the held rattle shows, and the test waits for them to play.
 */
#include "game/state/rattles/rattle_minigame_person.h"
#include "tests/harness/empty_room.h"

namespace nursery {
namespace {

using Rattle = EmptyRoom;

TEST_F(Rattle, IsHeldWhereTheChildTapsUntilItIsThrown) {
    auto& baby = At({0, -3}).object().Add<Skeleton>("rigs/baby");
    RattleMinigamePerson& person = AddRattle(baby);
    game.Step();
    baby.SetClips({"4_BeanbagInterested", "4_BeanbagIdle"}, true);
    game.Wait(5);
    EXPECT_TRUE(game.IsActive("HeldRattle"));
    const Vec2 middle = person._rattleRenderer->Bounds().Center();
    EXPECT_LT(glm::distance(middle, Vec2(person.RattlePosition().Position())), 0.5f);

    // The negative index comes last, so the name checked after the loop is the one it leaves.
    for (const int index : {0, 1, 2, 3, 4, 5, -1}) {
        person.SetRattleSkin(index);
        game.Look("skin");
    }
    EXPECT_EQ(person._rattleRenderer->sprite.Name(), "Bear");
    baby.SetClip("4_BeanbagThrow");
    game.Wait(3);
    EXPECT_FALSE(game.IsActive("HeldRattle"));
}

}  // namespace
}  // namespace nursery
