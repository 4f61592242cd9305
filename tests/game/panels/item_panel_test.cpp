/*
 * Runs the item panel through its life: filling, sliding in, scrolling, choosing, hiding and being
 * destroyed. A shared room builds the panel among the other things on the screen, fills it with
 * plain products and writes down the choices and the slides it reports. Several tests depend on
 * timing, since items accept taps only after the panel has slid in and nudged its column. Others
 * cover the order of the column by the flags in the save, and a tray that fits itself to its
 * content.
 */
#include <gmock/gmock.h>

#include <utility>

#include "engine/core/log.h"
#include "game/state/coins/coin_wiring.h"
#include "game/state/panels/panel_wiring.h"
#include "game/state/products/product.h"
#include "tests/game/panels/panel_stage.h"

namespace nursery {
namespace {

using testing::ElementsAre;

/// A product that is no more than its group and its icon.
class PlainProduct : public IProduct {
public:
    PlainProduct(GameProductType type, Sprite icon) : _type(type), _icon(std::move(icon)) {}

    GameProductType GetProductType() const override { return _type; }
    Sprite GetProductIcon() const override { return _icon; }

private:
    GameProductType _type;
    Sprite _icon;
};

constexpr ItemPanelOptions kPacifiers{.productType = GameProductType::Nipple, .hasCloseButton = true};

// The stage is the base and so is built first, which lets the panel member find its object by
// name. The constructor's body then initializes the panel before it adds products. Indices of
// chosen items are kept in order, repeats included.
struct PanelRoom : PanelStage {
    PanelRoom(std::size_t items, ItemPanelOptions options, RenderMode mode = RenderMode::Overlay,
              IVec2 size = {1280, 720})
        : PanelStage(
              [options](SceneObject& canvas) {
                  // The options are captured by copy, so the builder does not depend on the
                  // constructor's argument.
                  AddHomeButton(canvas);
                  AddProgressBar(canvas).SetValue(0.5f);
                  AddStepBar(canvas).SetValue(0.3f);
                  AddHubCoinCounter(canvas);
                  AddItemHand(AddItemPanel(canvas, "Item", options).object());
              },
              mode, size) {
        panel.Initialize(true);
        for (const Sprite& icon : Icons(items)) panel.AddProductToPanel(PlainProduct(options.productType, icon));
        panel.OnProductSelected += Bind(panel, [this](int index) { chosen.push_back(index); });
        panel.OnPanelShown += Bind(panel, [this] { ++shown; });
        panel.OnPanelHidden += Bind(panel, [this] { ++hidden; });
    }

    // Screen y grows downward, so the finger goes from 150 below the viewport's place to 150 above
    // it. The wait lets the scrolling come to rest before the next step.
    void SwipeUp() {
        GrabAt(PlaceOf("Viewport") + Vec2(0, 150));
        SlideTo(PlaceOf("Viewport") - Vec2(0, 150), 0.25f);
        Release();
        Wait(1.5f);
    }

    ItemSelectionPanel& panel = The<ItemSelectionPanel>("Item");
    std::vector<int> chosen;
    int shown = 0;
    int hidden = 0;
};

struct Shape {
    const char* name;
    RenderMode mode;
    IVec2 size;
};

class ItemPanelOnScreen : public testing::TestWithParam<Shape> {};

TEST_P(ItemPanelOnScreen, AChildScrollsToTheLastItemPicksItAndFollowsTheHandToTheTick) {
    PanelRoom room(17, kPacifiers, GetParam().mode, GetParam().size);
    EXPECT_FALSE(room.IsTarget("Item0"));
    room.panel.Show();
    room.WaitForTarget("Item0");
    room.Find("ItemHand").SetActive(true);
    // The hand points at the first item, and the tap on its tip is the 0 in the list of choices
    // below.
    room.TapAt(room.WaitForHint());
    room.Look("open");
    room.Find("ItemHand").SetActive(false);
    EXPECT_TRUE(room.IsActive("MoreBelow"));
    EXPECT_FALSE(room.IsActive("MoreAbove"));
    EXPECT_FALSE(room.IsTarget("Tick"));

    // Swipes until nothing is left below, but at most eight times, so a list that does not scroll
    // fails the test instead of hanging it.
    for (int swipe = 0; swipe < 8 && room.IsActive("MoreBelow"); ++swipe) room.SwipeUp();
    EXPECT_TRUE(room.IsActive("MoreAbove"));
    room.Tap("Item16");
    EXPECT_THAT(room.chosen, ElementsAre(0, 16));

    room.panel.ShowButtonCloseHelper();
    EXPECT_TRUE(room.IsPlaying("tg-56"));
    // The tip is read while the hand points at the tick; tapping there closes the panel, which
    // proves that the hand points at the right place.
    const Vec2 tip = room.WaitForHint();
    room.Wait(0.5f);
    room.Look("tick");
    room.TapAt(tip);
    room.Wait(1.1f);
    room.Look("closed");
    EXPECT_EQ(room.hidden, 1);
    EXPECT_FALSE(room.IsActive("HandPoint/Hand"));
    // The tick must be back at its own size after the helper has drawn attention to it.
    EXPECT_EQ(room.Find("Tick").transform().LocalScale(), Vec2(1));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ItemPanelOnScreen,
                         testing::Values(Shape{"Overlay", RenderMode::Overlay, {1280, 720}},
                                         Shape{"CameraTablet", RenderMode::Camera, {1024, 768}},
                                         Shape{"CameraWide", RenderMode::Camera, {1680, 720}}),
                         [](const auto& test) { return test.param.name; });

TEST(ItemPanel, ReportsTheSlideAfterASecondAndWakesItsItemsAfterTheNudge) {
    PanelRoom room(9, kPacifiers);
    int actions = 0;
    // The second call comes while the panel is already on its way in, so the action and the report
    // must still happen just once.
    for (int i = 0; i < 2; ++i) room.panel.Show(true, Unowned([&actions] { ++actions; }));
    room.Wait(1.1f);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(room.shown, 1);
    const float restY = room.PlaceOf("Item1").y;
    room.Wait(0.9f);
    // Two seconds in, the nudge has carried the column up by more than 60 and the items are still
    // deaf. They must answer by 3.2 seconds.
    EXPECT_LT(room.PlaceOf("Item1").y, restY - 60);
    EXPECT_FALSE(room.IsTarget("Item2"));
    room.Wait(1.2f);
    EXPECT_TRUE(room.IsTarget("Item2"));
}

TEST(ItemPanel, ItemsStayDeadWhileAPanelClosedInMidNudgeSlidesOut) {
    PanelRoom room(9, kPacifiers);
    room.panel.Show();
    // The items would wake soon after this moment. Hiding the panel must stop that, or the tap
    // below would choose one on the way out.
    room.Wait(2.9f);
    room.panel.Hide();
    room.Wait(0.2f);
    room.TapAt(room.PlaceOf("Item1"));
    EXPECT_TRUE(room.chosen.empty());
}

TEST(ItemPanel, TheChosenItemIsLockedUntilAnotherIsChosen) {
    PanelRoom room(3, {});
    room.panel.Show(false, nullptr, /*useOnlyLocalAction=*/true);
    room.Tap("Item1");
    // A tap on the item just chosen is ignored. Choosing another one frees it, so the choices read
    // 1, 2, 1 and not 1, 1, 2, 1.
    room.TapAt(room.PlaceOf("Item1"));
    room.Look("short");
    EXPECT_EQ(room.The<CanvasGroup>("Item1").alpha, 0.5f);
    EXPECT_EQ(room.The<CanvasGroup>("Item0").alpha, 1);
    room.Tap("Item2");
    room.Tap("Item1");
    EXPECT_THAT(room.chosen, ElementsAre(1, 2, 1));
    // With only the local action in use the panel does not report that it was shown, even though
    // that action is null here.
    EXPECT_EQ(room.shown, 0);
    EXPECT_FALSE(room.IsActive("MoreBelow"));
}

TEST(ItemPanel, APanelInPlaceCanTakeOneItemTwice) {
    // A panel in place needs no Show: its items can be tapped from the start. With the lock on
    // choices off, the same item counts twice.
    PanelRoom room(16, {.locksChoice = false, .isInPlace = true, .edge = ScreenEdge::Left, .columns = 2});
    room.Tap("Item3");
    room.Tap("Item3");
    room.Look("grid");
    EXPECT_THAT(room.chosen, ElementsAre(3, 3));
}

TEST(ItemPanel, AnotherChoiceCancelsTheWaitingHand) {
    PanelRoom room(3, kPacifiers);
    room.panel.Show(false);
    room.panel.ShowButtonCloseHelper();
    room.Tap("Item0");
    // Long enough for the hand to have come if the choice had not called it off. The tick itself
    // stays in reach.
    room.Wait(12);
    EXPECT_FALSE(room.IsActive("HandPoint/Hand"));
    EXPECT_TRUE(room.IsTarget("Tick"));
}

TEST(ItemPanel, UnlockedItemsGoLastAndSurplusFlagsAreIgnored) {
    PanelRoom room(4, kPacifiers);
    *Progress::prices().GetUnlockedProductsArrayByType(GameProductType::Nipple) = {true, false, true, true, true, true};
    // The sorting comes with a delay, so flags set after the panel was filled still count.
    room.Wait(1.1f);
    std::vector<std::string> order;
    for (const auto& item : room.Find("Column").Children()) order.push_back(item->name());
    // Items 2 and 3 are unlocked and stand behind the locked Item1, the later one first. Item0
    // keeps its place although its flag is set, and the last two of the six flags have no item.
    EXPECT_THAT(order, ElementsAre("Item0", "Item1", "Item3", "Item2"));
}

// The order of the children is the order in the column, while the names keep the index each item
// was given.
std::vector<std::string> ColumnOrder(const PanelRoom& room) {
    std::vector<std::string> order;
    for (const auto& item : room.Find("Column").Children()) order.push_back(item->name());
    return order;
}

void AddNipples(PanelRoom& room, std::size_t count) {
    room.panel.AddProductByList(std::vector(count, PlainProduct(GameProductType::Nipple, PanelStage::Icons(1)[0])));
}

/// Set up to order itself and then filled by a list, as the rattles' panel is, the panel orders the column twice at
/// once: the second pass finds each item by its own index, not by the place the first pass moved it to.
TEST(ItemPanel, ASecondPassKeepsTheOrderOfTheFirst) {
    PanelRoom room(0, kPacifiers);
    AddNipples(room, 4);
    *Progress::prices().GetUnlockedProductsArrayByType(GameProductType::Nipple) = {true, false, true, false};
    room.Wait(1.1f);
    EXPECT_THAT(ColumnOrder(room), ElementsAre("Item0", "Item1", "Item3", "Item2"));
}

/// A pass that came before the last items lists each item once, so that a later one does not take the first items
/// again for the indices of the new ones.
TEST(ItemPanel, ItemsAddedAfterAPassAreSortedByTheirOwnFlags) {
    PanelRoom room(2, kPacifiers);
    *Progress::prices().GetUnlockedProductsArrayByType(GameProductType::Nipple) = {true, false, true, false};
    room.Wait(1.1f);
    // The first pass has run with two items by now; these get the indices 2 and 3, and Item2 must
    // go last by its own flag.
    AddNipples(room, 2);
    room.Wait(1.1f);
    EXPECT_THAT(ColumnOrder(room), ElementsAre("Item0", "Item1", "Item3", "Item2"));
}

TEST(ItemTray, TakesTheSizeOfWhicheverColumnItShows) {
    PanelStage room([](SceneObject& canvas) { AddItemTray(canvas, "Tray"); });
    auto& tray = room.The<ItemTray>("Tray");
    for (const auto& [name, count] : {std::pair{"Juices", 8}, {"Mixes", 2}}) {
        // The column shown before is switched off first, so that just one is visible; on the first
        // pass there is none yet.
        if (tray.scroll->content) tray.scroll->content->object().SetActive(false);
        auto& panel = FillColumnPanel(tray.Viewport().AddChild(name), GameProductType::Juice);
        panel.Initialize(false);
        panel.AddProductByList(std::vector(count, PlainProduct(GameProductType::Juice, PanelStage::Icons(1)[0])));
        tray.scroll->content = panel.rect();
        room.Tap(std::string(name) + "1");
        room.Look(name);
        EXPECT_TRUE(room.IsActive(std::string(name) + "1/Chosen"));
        EXPECT_EQ(room.IsActive("MoreBelow"), count == 8);
        // Eight items must make the tray at least three cells high and two must leave it lower, so
        // it has to shrink again after the long column.
        EXPECT_EQ(tray.rect().Size().y < 3 * ItemTray::kCell, count == 2);
    }
}

TEST(ItemPanel, ItsDelayedCallsDieWithIt) {
    PanelRoom room(4, kPacifiers);
    room.panel.Show(false);
    room.panel.ShowButtonCloseHelper();
    // The calls started by the showing and by the helper are still pending here. Twelve seconds go
    // by so that one left running would come due and log an error.
    room.panel.object().Destroy();
    room.Wait(12);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

}  // namespace
}  // namespace nursery
