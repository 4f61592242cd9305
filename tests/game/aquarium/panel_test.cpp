/*
 * These tests drive a shop panel with two sliding shelves through simulated taps and check where
 * each shelf is as time passes. The fixture builds the panel and two category icons inactive,
 * wires them together, and then opens the icons and the panel. Every test therefore starts with
 * the panel up, and `changes` counts how often `Changing` was raised since then.
 */
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "game/aquarium/kit/purchasable_item_panel.h"
#include "tests/game/aquarium/tank_stage.h"

namespace nursery::aquarium {
namespace {

/// Two categories, each with an inventory on the canvas.
class TwoShelves final : public PurchasableItemPanel {
public:
    Ref<RectTransform> first;
    Ref<RectTransform> second;

protected:
    RectTransform& GetInventoryPanelRectTransform(PurchasableItem& category) override {
        // Any type other than JugPanel gets the second shelf, so a third category would share it.
        return category.PurchasableItemType() == ItemType::JugPanel ? *first : *second;
    }
    void SetStartInventoryPanelPosition(Vec2 position) override {
        first->SetAnchoredPosition(position);
        second->SetAnchoredPosition(position);
    }
};

class Panel : public TankStage {
protected:
    static constexpr Vec2 kHidden{900, 0};
    static constexpr Vec2 kShown{300, 0};

    Panel() {
        SceneObject& hud = room.Create("Shelves");
        // The object stays inactive while the shelves, positions and icons are filled in, so the
        // panel goes live in Open with all of them set.
        hud.SetActive(false);
        hud.Add<Canvas>(RenderMode::Camera);
        panel = hud.Add<TwoShelves>();
        panel->first = hud.AddChild("First").Add<RectTransform>();
        panel->second = hud.AddChild("Second").Add<RectTransform>();
        panel->_startInventoryPanelPosition = kHidden;
        panel->_requiredInventoryPanelPosition = kShown;
        jugs = MakeIcon("Jugs", {-6, 2}, ItemType::JugPanel);
        grottoes = MakeIcon("Grottoes", {-6, -1}, ItemType::GrottoPanel);
        panel->_purchasableItems = {jugs, grottoes};
        panel->Changing += Unowned([this] { ++changes; });
        Open(*jugs);
        Open(*grottoes);
        Open(*panel);
    }

    Ref<TwoShelves> panel;
    Ref<PurchasableItem> jugs;
    Ref<PurchasableItem> grottoes;
    int changes = 0;
};

TEST_F(Panel, TheFirstCategorySlidesInAloneAndALaterOneSwapsTheShelves) {
    EXPECT_EQ(panel->first->AnchoredPosition(), kHidden);
    game.Tap("Jugs");
    EXPECT_EQ(changes, 0);
    EXPECT_FLOAT_EQ(jugs->IconSprite().color.a, 0.5f);
    game.Tap("Grottoes");  // Ignored while the shelf slides.
    game.Wait(0.75f);
    EXPECT_EQ(panel->first->AnchoredPosition(), kShown);
    EXPECT_EQ(panel->CurrentPurchasableItem(), jugs);

    // Tapping the category that is already open plays no hiding sound and raises no `Changing`.
    game.Tap("Jugs");
    EXPECT_FALSE(game.IsPlaying("hidePurchasablePanel"));
    game.Tap("Grottoes");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(game.IsPlaying("hidePurchasablePanel"));
    EXPECT_FLOAT_EQ(jugs->IconSprite().color.a, 1);
    game.Wait(0.8f);
    EXPECT_EQ(panel->first->AnchoredPosition(), kHidden);
    // The shelves move one after the other: at 0.8 s the old one is back and the new one has not
    // arrived, and the swap is over by 1.6 s.
    EXPECT_NE(panel->second->AnchoredPosition(), kShown);
    game.Wait(0.8f);
    EXPECT_EQ(panel->second->AnchoredPosition(), kShown);
    EXPECT_TRUE(panel->Interactable());
}

TEST_F(Panel, OnlyOneFingerCountsWhileThePanelIsUp) {
    EXPECT_FALSE(Input::IsMultiTouch());
    panel->object().SetActive(false);
    EXPECT_TRUE(Input::IsMultiTouch());
}

}  // namespace
}  // namespace nursery::aquarium
