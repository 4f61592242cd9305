/*
 * Dresses a baby through costumes and checks which parts change and how the baby reacts. A costume
 * is applied to the object that carries the skeleton, and an argument decides whether it also
 * plays its reaction. Clothes are read from the parts themselves, the reaction from the current
 * clip and the sounds.
 */
#include <gtest/gtest.h>

#include "engine/animation/skeleton.h"
#include "game/state/products/clothes_changable_person.h"
#include "tests/game/panels/panel_stage.h"

namespace nursery {
namespace {

void AddBaby(SceneObject& canvas) {
    MakeDressable(canvas.scene().Create("Baby").Add<Skeleton>("rigs/baby"));
}

TEST(Costume, DressesOnlyItsOwnPartsAndTheDefaultBaresThemAll) {
    PanelStage room(AddBaby);
    auto& baby = room.The<ClothesChangablePerson>("Baby");
    const std::vector<Sprite> pictures = PanelStage::Icons(2);
    Costume hat, boots;
    hat._headClothes = SpriteSkin{._sprite = pictures[0], ._localRotation = 15, ._localScale = Vec2(3)};
    boots._shoes = SpriteSkin{._sprite = pictures[1], ._localRotation = 40};

    // Each costume fills in one kind of part, so the boots put on second must leave the hat in
    // place.
    hat.PlaySelectAction(baby.object(), false, /*isIdentityRotation=*/true);
    boots.PlaySelectAction(baby.object(), false, /*isIdentityRotation=*/true);
    EXPECT_EQ(baby._headClothes->sprite, pictures[0]);
    // With the identity flag set, the hat still keeps its rotation of 15 but not its scale of 3,
    // while the boots end at 0 instead of 40.
    EXPECT_EQ(baby._headClothes->transform().LocalRotation(), 15);
    EXPECT_EQ(baby._headClothes->transform().LocalScale(), Vec2(1));
    EXPECT_EQ(baby._rightShoes->sprite, pictures[1]);
    EXPECT_EQ(baby._leftShoes->transform().LocalRotation(), 0);

    baby.SetDefaultSkin();
    EXPECT_FALSE(baby._headClothes->sprite);
    EXPECT_FALSE(baby._leftShoes->sprite);
}

TEST(Costume, AnIdleBabyReactsWithClipsAndADelayedSound) {
    PanelStage room(AddBaby);
    auto& baby = room.The<Skeleton>("Baby");
    Costume costume;
    costume._costumeReactionAnimations = {{"3_Happy"}};
    costume._reactionSound = {"tadam6", 0.5f};
    baby.SetClip("5_Idle", true);

    // The clip changes at once and the sound follows after its delay of 0.5. The idle clip then
    // returns without a further call.
    costume.PlaySelectAction(baby.object(), true);
    EXPECT_EQ(baby.CurrentClip(), "3_Happy");
    EXPECT_FALSE(room.IsPlaying("tadam6"));
    room.WaitForSound("tadam6", 1);
    room.WaitUntil([&] { return baby.CurrentClip() == "5_Idle"; }, "the baby is idle again");
}

}  // namespace
}  // namespace nursery
