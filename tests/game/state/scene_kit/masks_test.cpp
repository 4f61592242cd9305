/*
 * Rubs sprites with a finger and checks how a ControllerMask tracks them. The fixture puts two
 * stains under one mask set, `Rub` drives the finger over one of them, and `Picture` reads its
 * coverage and alpha. Each test calls `EnableAction` before it rubs or looks, because `Picture`
 * dereferences the renderer's mask.
 */
#include "engine/content/content.h"
#include "game/state/masks/controller_mask.h"
#include "tests/harness/empty_room.h"

namespace nursery::DrawAndErase {
namespace {

class Masks : public EmptyRoom {
protected:
    Masks() {
        for (const float x : {-3.0f, 3.0f}) {
            SceneObject& stain = At({x, 0}).object();
            stain.transform().SetLocalScale(2);
            stain.Add<SpriteRenderer>(Content::GetSprite("sheets/buttons/Home"));
            masks.sprites.emplace_back(stain);
        }
        masks.OnComplete += Unowned([this] { ++completions; });
    }

    /// Goes to and fro over a sprite, from the top down; seven rows cover it.
    void Rub(int index, int rows = 7) {
        // The stroke starts 1.5 units left of and above the middle. Odd rows end at the right and
        // even ones at the left, each 0.45 lower: two rows stop 0.6 above the middle, seven go
        // 1.65 below it.
        const Vec2 corner = Vec2(masks.sprites[index]->transform().Position()) + Vec2(-1.5f, 1.5f);
        game.GrabAt(InWindow(corner));
        for (int row = 1; row <= rows; ++row) game.SlideTo(InWindow(corner + Vec2(3 * (row % 2), -0.45f * row)));
        game.Release();
    }

    const EraseMask& Picture(int index) const { return *masks.sprites[index]->Get<SpriteRenderer>().eraseMask; }

    ControllerMask& masks = room.Create("Masks").Add<ControllerMask>();
    int completions = 0;
};

TEST_F(Masks, EachSpriteFadesByItselfAndTheSetReportsOnce) {
    masks.EnableAction();
    masks.EnableAction();
    Rub(0, 2);
    game.Look("half rubbed");
    EXPECT_FALSE(masks.cameraMasks[0]->onComplete);
    Rub(0);
    game.Wait(1.1f);
    EXPECT_EQ(Picture(0).alpha, 0);
    EXPECT_EQ(Picture(1).Coverage(), 0);
    EXPECT_EQ(completions, 0);
    Rub(1);
    // The set has reported by now, so rubbing a finished sprite again must not count.
    Rub(1);
    EXPECT_EQ(completions, 1);

    // Enabling the cameras again lets the set report anew, and one row is enough for it.
    masks.EnableCameras();
    Rub(1, 1);
    EXPECT_EQ(completions, 2);
}

TEST_F(Masks, PausingKeepsWhatWasRubbedAndRestartingDoesNot) {
    masks.EnableAction();
    Rub(0, 1);
    const float rubbed = Picture(0).Coverage();
    EXPECT_GT(rubbed, 0.1f);

    masks.DisableCameras();
    Rub(0);
    masks.EnableCameras();
    masks.SetInteraction(false);
    Rub(0);
    EXPECT_EQ(Picture(0).Coverage(), rubbed);

    // Unlike `EnableCameras` above, this starts from nothing.
    masks.EnableAction();
    EXPECT_EQ(Picture(0).Coverage(), 0);
}

TEST_F(Masks, ADrawnSpriteFillsIn) {
    masks.spriteTarget = SpriteTarget::Draw;
    masks.EnableAction();
    Rub(0);
    Rub(1, 2);
    game.Wait(0.5f);
    game.Look("one drawn, one begun");
    EXPECT_EQ(Picture(0).Coverage(), 1);
    EXPECT_EQ(Picture(0).alpha, 1);
}

}  // namespace
}  // namespace nursery::DrawAndErase
