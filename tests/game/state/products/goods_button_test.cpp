#include <type_traits>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/state/panels/older/older_panel_wiring.h"
#include "game/state/products/goods_button.h"
#include "tests/harness/empty_room.h"

namespace nursery {
namespace {

// A bib's button names a bib: neither a cookie nor a bare number.
static_assert(std::is_constructible_v<Goods_Bibs, TG_Bibs>);
static_assert(!std::is_constructible_v<Goods_Bibs, TG_Cookies>);
static_assert(!std::is_constructible_v<Goods_Bibs, int>);

/// A tint that no goods button gives, to tell a button that was left alone.
constexpr Color kUntouched{0.5f, 0.5f, 0.5f, 0.5f};

class GoodsButtons : public EmptyRoom {
protected:
    /// A plate of an older room's list, with the goods button of the group's item at that index.
    SceneObject& Plate(GameProductType group, int item) {
        AddGoodsButton(column, group, item, {});
        SceneObject& plate = *column.Children().back();
        plate.Get<Image>().color = kUntouched;
        return plate;
    }

    static bool IsShownAvailable(const SceneObject& plate) {
        const bool isLockHidden = !plate.Child(0).Get<Image>().IsEnabled();
        const Color color = plate.Get<Image>().color;
        const bool isPlain = color == Color();
        EXPECT_EQ(isLockHidden, isPlain) << plate.name() << ": the lock and the tint disagree";
        return plate.Get<GoodsButton>().isBuyedThisGood && isLockHidden && isPlain;
    }

    SceneObject& column = room.Create("Hud").Add<Canvas>().object();
};

// Each group's last item shows as available once its button starts; one past it, and a value below the first, stay
// as they were, however often they are tapped.
TEST_F(GoodsButtons, EveryGroupShowsItsItemsAvailableAndLeavesAnyOtherValueAlone) {
    for (const GoodsGroup& group : kGoodsGroups) {
        const auto count = static_cast<int>(group.count);
        SceneObject& last = Plate(group.type, count - 1);
        SceneObject& pastLast = Plate(group.type, count);
        SceneObject& beforeFirst = Plate(group.type, -1);
        game.Step();
        const std::string name = EnumName(group.type);
        EXPECT_TRUE(IsShownAvailable(last)) << name;
        for (SceneObject* other : {&pastLast, &beforeFirst}) {
            other->Get<GoodsButton>().isBuyedGoods();
            other->Get<GoodsButton>().SwitchStateOfButton(false, count);
            EXPECT_FALSE(IsShownAvailable(*other)) << name << " " << other->name();
            EXPECT_EQ(other->Get<Image>().color, kUntouched) << name;
        }
    }
}

template <GoodsItems... Items>
void ExpectEachGroupGetsItsOwnButton(SceneObject& column, GoodsItemsList<Items...>) {
    const auto expect = [&column]<class One>(std::type_identity<One>) {
        SceneObject& plate = AddGoodsButton(column, kGoodsItems<One>.group, 0, {}).object();
        EXPECT_NE(plate.Find<Goods<One>>(), nullptr) << EnumName(kGoodsItems<One>.group);
    };
    (expect(std::type_identity<Items>{}), ...);
}

TEST_F(GoodsButtons, AListThatCountsItsItemsGivesEachGroupTheButtonOfItsOwnItems) {
    ExpectEachGroupGetsItsOwnButton(column, AllGoodsItems{});
    SceneObject& plain = AddGoodsButton(column, GameProductType::None, 0, {}).object();
    EXPECT_EQ(plain.Find<GoodsButton>(), nullptr) << "an item that is no goods has no goods button";
}

// A tap that comes before the button has started changes nothing; once it has, the item may be used.
TEST_F(GoodsButtons, ATapBeforeTheButtonStartsChangesNothing) {
    SceneObject& plate = Plate(GameProductType::None, 0);
    auto& bib = plate.Add<Goods_Bibs>(Bib_9);
    bib.isBuyedGoods();
    bib.СommonCheckingButton(Bib_9, true);
    EXPECT_FALSE(IsShownAvailable(plate));
    game.Step();
    EXPECT_TRUE(IsShownAvailable(plate));
    EXPECT_EQ(bib._toysGroup, Bib_9);
}

}  // namespace
}  // namespace nursery
