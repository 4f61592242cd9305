/*
 * Builds a column of icons, gives it to a control, and checks what moves, fades or clicks under
 * the finger. Two tests go through real presses and taps; the other two call a look made of two
 * sprites and a fade animation directly. Controls and looks get their fields before Open wakes
 * them.
 */
#include "game/aquarium/kit/purchasable_item_control.h"
#include "tests/game/aquarium/tank_stage.h"

namespace nursery::aquarium {
namespace {

using Controls = TankStage;

TEST_F(Controls, ASpongeKeepsItsGripOnTheFingerAndGoesHomeOnRelease) {
    const Icons icons = MakeColumn(ItemType::Sponge1);
    auto& sponges = MakeControls<Draggable>(icons, "Sponges");
    Open(sponges);

    const Vec2 grip = Home(2) + Vec2(0.3f, -0.2f);  // Off its middle: it must not jump to centre on the finger.
    game.GrabAt(InWindow(grip));
    EXPECT_EQ(sponges.CurrentPurchasableItem, icons[2]);
    EXPECT_EQ(icons[2]->object().parent(), nullptr) << "lifted out of its inventory";
    // A held icon gives up its mask, since otherwise it would vanish wherever the inventory's mask
    // does not reach. The release below has to bring back the mask, the parent and the place.
    EXPECT_EQ(icons[2]->IconSprite().maskInteraction, MaskInteraction::None);
    game.SlideTo(InWindow({1, 1}));
    // The icon keeps its distance from the finger: (1, 1) - (0.3, -0.2) puts its middle at (0.7,
    // 1.2).
    EXPECT_NEAR(glm::distance(Vec2(icons[2]->transform().Position()), Vec2(1, 1) - (grip - Home(2))), 0, 0.05f);

    game.Release();
    EXPECT_EQ(Vec2(icons[2]->transform().Position()), Home(2));
    EXPECT_EQ(icons[2]->object().parent(), &room["Inventory"]);
    EXPECT_EQ(icons[2]->IconSprite().maskInteraction, MaskInteraction::VisibleInsideMask);
    EXPECT_FALSE(sponges.CurrentPurchasableItem);
}

TEST_F(Controls, AChosenIconIsFadedAndATapChoosesAnotherWithAClick) {
    const Icons icons = MakeColumn(ItemType::Fish1);
    auto& fish = MakeControls<SelectablePurchasableItemControl>(icons, "Fish");
    // Set before the control wakes, so the first icon counts as chosen and is faded without a tap.
    fish._currentPurchasableItem = icons[0];
    Open(fish);
    game.Step();
    EXPECT_FLOAT_EQ(icons[0]->IconSprite().color.a, 0.5f);

    // The silent tap has to come first: after the tap on another icon the click would be playing
    // anyway.
    game.TapAt(InWindow(Home(0)));
    EXPECT_FALSE(game.IsPlaying("Button - Click")) << "the chosen one again";
    game.TapAt(InWindow(Home(3)));
    EXPECT_TRUE(game.IsPlaying("Button - Click"));
    EXPECT_EQ(fish.CurrentPurchasableItem(), icons[3]);
    EXPECT_FLOAT_EQ(icons[0]->IconSprite().color.a, 1);
    EXPECT_FLOAT_EQ(icons[3]->IconSprite().color.a, 0.5f);
}

TEST_F(Controls, ADoubleLookPlacesItsSecondSpritePerItemAndSavesNothing) {
    const Icons icons = MakeColumn(ItemType::Net1);
    SceneObject& net = room.Create("Net");
    net.SetActive(false);
    net.Add<SpriteRenderer>();
    SceneObject& front = net.AddChild("Front");
    auto& look = net.Add<ItemDoubleSpriteRenderer>();
    look._secondSpriteRenderer = front.Add<SpriteRenderer>();
    const std::vector<Sprite> needs = Content::GetSprites("sheets/needs");
    for (int i = 0; i < 5; ++i) {
        look._sprites.push_back(needs[i]);
        // The second list runs backwards, so swapped lists would show: item 3 pairs needs[3] with
        // needs[4 - 3] = needs[1], and its front sprite sits at 0.1 * 3 = 0.3.
        look._secondSprites.push_back(needs[4 - i]);
        look._secondSpritePositions.push_back(Vec2(0, 0.1f * static_cast<float>(i)));
    }
    int saves = 0;
    // A change of skin is what would lead to a save, so this counts how often SetSkin reports one;
    // it must be never.
    look.OnSkinChanged += Unowned([&saves](int) { ++saves; });
    Open(look);
    EXPECT_EQ(net.Get<SpriteRenderer>().color, kClear);

    look.SetSkin(icons, *icons[3]);
    look.SetRequiredColor();
    EXPECT_EQ(net.Get<SpriteRenderer>().sprite, needs[3]);
    EXPECT_EQ(front.Get<SpriteRenderer>().sprite, needs[1]);
    EXPECT_EQ(Vec2(front.transform().LocalPosition()), Vec2(0, 0.3f));
    EXPECT_EQ(front.Get<SpriteRenderer>().color, kWhite);
    EXPECT_EQ(net.transform().LocalScale(), Vec2(1)) << "only the single look grows with the item";
    EXPECT_EQ(saves, 0);
}

TEST_F(Controls, AFadeStoppedBeforeItPlaysChangesNothingAndOneStoppedMidwayComesBack) {
    SceneObject& weed = At({0, 0}, "Weed").object();
    weed.Add<SpriteRenderer>(Content::GetSprites("sheets/needs").front());
    auto& fade = weed.Add<SpriteRendererFadeAnimation>();
    fade._duration = 1;
    // Nothing has been played yet, so there is no earlier colour to return to, and the sprite must
    // stay white.
    fade.Stop();
    EXPECT_EQ(weed.Get<SpriteRenderer>().color, kWhite);
    fade.Play();
    game.Wait(0.5f);
    EXPECT_LT(weed.Get<SpriteRenderer>().color.a, 1);
    // Half of the 1 s fade is over. Stop goes back to the full colour and does not freeze the
    // sprite half faded.
    fade.Stop();
    EXPECT_EQ(weed.Get<SpriteRenderer>().color, kWhite);
}

}  // namespace
}  // namespace nursery::aquarium
