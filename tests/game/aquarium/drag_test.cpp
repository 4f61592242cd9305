/*
 * Drags icons onto a target in the tank and checks how they are placed, saved, brought back and
 * reset. A drag is DragTo, then Release, then a wait for the glide, and the item counts as placed
 * only when the glide arrives. Decor uses a target that brings back its earlier item after a
 * failed drag and keeps the choice in the preferences; Tools uses one that is emptied when the
 * panel resets.
 */
#include "engine/storage/preferences.h"
#include "tests/game/aquarium/tank_stage.h"

namespace nursery::aquarium {
namespace {

class Decor : public TankStage {
protected:
    // The target is made first because the controller is built around it. The save sits on the
    // target's object and gets the same icons, so the number it stores is an index into that
    // column.
    Decor() {
        target = MakeTarget<RestorableItem>(icons);
        controller = MakeController<DraggableAndDroppableWithoutSelection>(*target, icons);
        save = target->object().Add<AquariumRestorableItemSave>();
        save->_type = AquariumSaveItem::AquariumItemType::Jug;
        save->_restorableItem = target;
        save->_items = icons;
        target->Restored += Unowned([this] { ++restorations; });
        controller->SetInPlace += Unowned([this] { ++arrivals; });
    }

    // Apart from the constructor, so that a test can write or delete the stored choice before the
    // save wakes with the target and reads it.
    void Begin() {
        Open(*target);
        Open(*controller);
        game.Step();
    }

    Color Shown() const { return target->object().Get<SpriteRenderer>().color; }

    Icons icons = MakeColumn(ItemType::Jug1);
    Ref<RestorableItem> target;
    Ref<DraggableAndDroppableWithoutSelection> controller;
    Ref<AquariumRestorableItemSave> save;
    int restorations = 0;
    int arrivals = 0;
};

TEST_F(Decor, AnIconThatTouchesTheTargetGlidesThereAndIsPlaced) {
    Preferences::DeleteKey("Aqiarium_Jug");
    Begin();
    EXPECT_EQ(Shown(), kClear);
    // Two units to the side is already a touch: the target shows the item at half strength, but
    // nothing is placed until the release.
    DragTo(*icons[3], kTarget + Vec2(-2, 0));
    EXPECT_FLOAT_EQ(Shown().a, 0.5f) << "the preview";
    EXPECT_EQ(Preferences::GetInt("Aqiarium_Jug", -1), 3) << "previews are saved too";
    game.SlideTo(InWindow(kTarget));
    game.Release();
    game.Wait(1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Shown(), kWhite);
    EXPECT_EQ(target->CurrentPurchasableItem, icons[3]);
    // The target shows the item now, and the icon itself is back in its column, faded as the
    // chosen one.
    EXPECT_EQ(Vec2(icons[3]->transform().Position()), Home(3));
    EXPECT_FLOAT_EQ(icons[3]->IconSprite().color.a, 0.5f);
    EXPECT_EQ(target->transform().LocalScale(), Vec2(1.2f)) << "the fourth item stands larger";
}

TEST_F(Decor, AFailedDragBringsThePlacedItemBackOrClearsTheTarget) {
    Preferences::DeleteKey("Aqiarium_Jug");
    Begin();
    // This place is away from the target, so the release fails. Nothing was placed before, so the
    // target goes clear and no restoration is counted.
    DragTo(*icons[1], {0, 2});
    game.Release();
    EXPECT_EQ(Shown(), kClear);
    EXPECT_EQ(restorations, 0);
    EXPECT_EQ(Vec2(icons[1]->transform().Position()), Home(1));
    EXPECT_EQ(icons[1]->transform().LocalScale(), Vec2(1));

    DragTo(*icons[0], kTarget);
    game.Release();
    game.Wait(1);
    // Item 0 is in place by now, so the same failure brings it back: one restoration, and both the
    // target and the controller name item 0 again.
    DragTo(*icons[2], {0, 2});
    game.Release();
    EXPECT_EQ(restorations, 1);
    EXPECT_EQ(target->CurrentPurchasableItem, icons[0]);
    EXPECT_EQ(controller->CurrentPurchasableItem, icons[0]);
    EXPECT_EQ(Preferences::GetInt("Aqiarium_Jug"), 0);
}

TEST_F(Decor, ASecondIconPressedDuringAGlideSendsTheFirstHome) {
    Begin();
    // 0.7 short of the target leaves a stretch to glide after the release, so the next press comes
    // before the arrival.
    DragTo(*icons[0], kTarget + Vec2(-0.7f, 0));
    game.Release();
    DragTo(*icons[4], {0, 2});
    EXPECT_EQ(arrivals, 0);
    EXPECT_EQ(Vec2(icons[0]->transform().Position()), Home(0));
    game.Release();
    EXPECT_EQ(Vec2(icons[4]->transform().Position()), Home(4));
}

TEST_F(Decor, AnIconPressedRightOnTheTargetTakesTheTargetsSizeWhereverItIsDragged) {
    // An icon with no way to go to the target: its growth is measured against a start distance of nothing. It fits
    // another target, so this one's trigger leaves it to the finger.
    PurchasableItem& stray = MakeIcon("Stray", kTarget, ItemType::Grotto1);
    stray.object().SetActive(true);
    // The stray is not part of the column, so it has to be woken by hand and put in the
    // controller's list before Begin opens the controller.
    controller->_purchasableItems.emplace_back(stray);
    target->transform().SetLocalScale(2);
    Begin();
    game.GrabAt(InWindow(kTarget));
    // Growth taken as distance over start distance would be 0 / 0 at the first stop and 1 / 0 at
    // the second. The scale must stay finite and equal the target's 2 at all three.
    for (const Vec2& away : {Vec2(0), Vec2(-1, 0), Vec2(-3, 1)}) {
        game.SlideTo(InWindow(kTarget + away));
        const Vec2 scale = stray.transform().LocalScale();
        EXPECT_TRUE(std::isfinite(scale.x) && std::isfinite(scale.y)) << away.x;
        EXPECT_EQ(scale, Vec2(2)) << away.x;
    }
    game.Release();
    EXPECT_EQ(Vec2(stray.transform().Position()), kTarget);
    EXPECT_EQ(stray.transform().LocalScale(), Vec2(1));
}

// The pair holds the stored number and whether an item should be shown for it.
class SavedDecor : public Decor, public testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(SavedDecor, TheSavedChoiceIsPlacedAndNonsenseReadsAsNone) {
    const auto [stored, isShown] = GetParam();
    Preferences::SetInt("Aqiarium_Jug", stored);
    Begin();
    game.Wait(1);
    EXPECT_EQ(Shown(), isShown ? kWhite : kClear);
    // The column is indexed only when an item is expected, so -1 and 1000000 never reach it.
    EXPECT_EQ(controller->CurrentPurchasableItem, isShown ? icons[stored] : Ref<PurchasableItem>());
    EXPECT_EQ(target->IsSettingInPlace, isShown);
}

// The column has five icons, so 4 is the last number that names one and 5 the first that does not.
INSTANTIATE_TEST_SUITE_P(Stored, SavedDecor,
                         testing::Values(std::pair(2, true), std::pair(4, true), std::pair(5, false),
                                         std::pair(-1, false), std::pair(1000000, false)));

class Tools : public TankStage {
protected:
    // The target, the controller and the scale animation on the target's object all get the same
    // panel, so that one ForcedReset concerns all three. They get it while still asleep, and the
    // panel is opened before them.
    Tools() {
        SceneObject& shelf = room.Create("Panel");
        shelf.SetActive(false);
        panel = shelf.Add<NoShelf>();
        target = MakeTarget<UnrestorableItem>(icons);
        target->_purchasableItemPanel = panel;
        controller = MakeController<DraggableAndDroppableWithSelection>(*target, icons);
        controller->_purchasableItemPanel = panel;
        target->object().Get<ItemScaleAnimation>()._purchasableItemPanel = panel;
        Open(*panel);
        Open(*target);
        Open(*controller);
        game.Step();
    }

    Icons icons = MakeColumn(ItemType::Net1);
    Ref<NoShelf> panel;
    Ref<UnrestorableItem> target;
    Ref<DraggableAndDroppableWithSelection> controller;
};

TEST_F(Tools, APlacedToolLocksTheOthersUntilTheCategoryChanges) {
    DragTo(*icons[0], kTarget);
    game.Release();
    game.Wait(1);
    EXPECT_TRUE(target->IsSettingInPlace);
    DragTo(*icons[1], {0, 2});
    EXPECT_EQ(Vec2(icons[1]->transform().Position()), Home(1)) << "it does not move";
    game.Release();
    game.TapAt(InWindow(Home(2)));
    EXPECT_EQ(target->CurrentPurchasableItem, icons[2]) << "a tap changes the placed tool's look";
    EXPECT_EQ(controller->CurrentPurchasableItem, icons[2]);

    // The reset empties the target and the controller together, and the icon that was chosen last
    // loses its fade.
    panel->ForcedReset();
    EXPECT_FALSE(target->CurrentPurchasableItem);
    EXPECT_FALSE(controller->CurrentPurchasableItem);
    EXPECT_FLOAT_EQ(icons[2]->IconSprite().color.a, 1);
}

TEST_F(Tools, AChangeOfCategoryDuringAGlideEndsIt) {
    DragTo(*icons[0], kTarget + Vec2(-0.7f, 0));
    game.Release();
    // The reset falls into the glide. The wait after it is long enough for a glide still running
    // to arrive, so an empty target shows that it was ended.
    panel->ForcedReset();
    game.Wait(1);
    EXPECT_EQ(Vec2(icons[0]->transform().Position()), Home(0));
    EXPECT_FALSE(target->IsSettingInPlace);
    EXPECT_EQ(target->object().Get<SpriteRenderer>().color, kClear);
}

TEST_F(Tools, AResetWithNothingLiftedMovesNothing) {
    target->CurrentPurchasableItem = icons[1];
    // Placed by code and not by a drag, so the controller can learn of the item only from the
    // target.
    target->SetInPlace();
    EXPECT_EQ(controller->CurrentPurchasableItem, icons[1]);
    // No icon has been lifted, so there is none to send home, and icon 1 must stand where it
    // always stood.
    panel->ForcedReset();
    EXPECT_EQ(Vec2(icons[1]->transform().Position()), Home(1));
}

}  // namespace
}  // namespace nursery::aquarium
