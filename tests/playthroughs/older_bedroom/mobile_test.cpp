#include <algorithm>

#include "engine/render/sorting_group.h"
#include "game/state/record/goods_groups.h"

#include "tests/playthroughs/older_bedroom/older_bedtime.h"

namespace nursery::bedroom {
namespace {

MobilConstructorOLD& Bench() {
    return *OlderBedtime::View().mobilConstructor;
}

/// How far the toys' list has been scrolled from its start: below 0 beyond it.
float ToysScrolled() {
    return Bench().Content->AnchoredPosition().y;
}

/// The numbers, from 1, of the places whose hands show over the toys.
std::vector<int> PlaceHandsShown() {
    std::vector<int> shown;
    for (int place = 0; place < MobilConstructorOLD::kPlaces; ++place) {
        if (Bench().TutsLeftPanel.at(place)->IsActiveSelf()) shown.push_back(place + 1);
    }
    return shown;
}

/// The lowest that the list comes in that many seconds.
float LowestToysIn(Game& game, float seconds) {
    float lowest = ToysScrolled();
    for (float waited = 0; waited < seconds; waited += 0.05f) {
        game.Wait(0.05f);
        lowest = std::min(lowest, ToysScrolled());
    }
    return lowest;
}

}  // namespace

// The guide opens the toys at their start; once a top is chosen they are flung against it once, and come to rest
// there. Each place after the first then has its own hand over the toys, until its toy is chosen.
TEST(OlderBedroomCampaign, TheGuideShakesTheToysOnceAndPointsEachPlaceAtAToyOfItsOwn) {
    OlderBedtime bed({.framesPerSecond = 30});
    EnterCampaign(bed, "Tiba", kNightStep);
    Bench().Content->SetAnchoredPosition(Vec2(0, 600));
    bed.PlayUntil([&] { return bed.IsActive("Constructor"); }, "the constructor");
    EXPECT_FLOAT_EQ(ToysScrolled(), 0) << "the list shows its start";
    EXPECT_FALSE(Bench().Reck->IsEnabled()) << "the tops stand still";
    bed.WaitForTarget("Tops2");
    EXPECT_TRUE(PlaceHandsShown().empty());

    bed.Tap("Tops2");
    EXPECT_LT(LowestToysIn(bed, 1), -40) << "the toys are shaken";
    bed.Wait(0.5f);
    EXPECT_NEAR(ToysScrolled(), 0, 0.5f) << "and come to rest at their start";
    EXPECT_EQ(Bench().scroll->velocity, Vec2(0));
    bed.Tap("Tops1");
    EXPECT_GT(LowestToysIn(bed, 1), -0.5f) << "only once";

    bed.WaitUntil([] { return Bench().TutLeftPanel->IsActiveSelf(); }, "the hand over the first toy");
    EXPECT_TRUE(PlaceHandsShown().empty());
    for (int place = 1; place <= MobilConstructorOLD::kPlaces; ++place) {
        bed.WaitForTarget("Toys4");
        bed.Tap("Toys4");
        EXPECT_FALSE(Bench().TutLeftPanel->IsActiveSelf());
        EXPECT_TRUE(PlaceHandsShown().empty()) << "place " << place;
        const std::string slot = "Slot" + std::to_string(place - 1) + "/Hook/Toy";
        bed.WaitForTarget(slot);
        bed.Tap(slot);
        if (place < MobilConstructorOLD::kPlaces) {
            EXPECT_EQ(PlaceHandsShown(), std::vector<int>{place + 1});
            bed.Look("a hand for place " + std::to_string(place + 1));
        }
    }
    bed.WaitUntil([&] { return bed.IsActive("Mobile/Top"); }, "the mobile");
    EXPECT_TRUE(PlaceHandsShown().empty());
}

// Every top and toy on the bench is a goods button of its group, and available. While the guide keeps the toys out
// of reach their goods' first pictures wait pale, until the first top is chosen.
TEST(OlderBedroomCampaign, TheBenchsTopsAndToysAreAvailableGoodsThatWaitPaleForTheFirstTop) {
    OlderBedtime bed;
    EnterCampaign(bed, "Tiba", kNightStep);
    bed.PlayUntil([&] { return bed.IsActive("Constructor"); }, "the constructor");
    const MobilConstructorOLD& bench = Bench();
    ASSERT_EQ(bench.objBtnRightPanel_Mobiles.size(), GoodsCount(GameProductType::Mobile));
    ASSERT_EQ(bench.objBtnLeftPanel_HangingToys.size(), GoodsCount(GameProductType::HangingToy));
    const auto firstPictureAlpha = [](const GoodsButton& goods) {
        return goods.object().Child(0).Get<Image>().color.a;
    };
    bed.WaitForTarget("Tops1");
    for (int item = 0; item < std::ssize(bench.objBtnLeftPanel_HangingToys); ++item) {
        const Goods_HangingToys& toy = *bench.objBtnLeftPanel_HangingToys[item];
        EXPECT_EQ(toy._toysGroup, item);
        EXPECT_TRUE(toy.isBuyedThisGood) << "toy " << item + 1;
        EXPECT_NEAR(firstPictureAlpha(toy), 0.47f, 0.01f) << "toy " << item + 1;
    }
    for (const auto& top : bench.objBtnRightPanel_Mobiles) EXPECT_TRUE(top->isBuyedThisGood);

    bed.Tap("Tops1");
    for (const auto& toy : bench.objBtnLeftPanel_HangingToys) EXPECT_EQ(firstPictureAlpha(*toy), 1);
    bed.Wait(1.5f);    // The toys' shake.
    bed.Tap("Toys3");  // The fourth.
    EXPECT_EQ(bench.NameBottomSkin1, "4") << "a toy is still chosen by a tap";
}

// As the mobile turns, the toy nearest the child, the largest, is drawn over the one farthest away, the smallest.
TEST(OlderBedroomCampaign, TheTurningMobileDrawsItsFrontToyOverItsBackOne) {
    OlderBedtime bed({.framesPerSecond = 30});
    EnterCampaign(bed, "Tiba", kNightStep);
    bed.PlayUntil([&] { return bed.IsTarget("Mobile"); }, "the mobile");
    const MobilOld& mobile = *OlderBedtime::View().mobil;
    const auto depth = [&mobile](int toy) { return mobile.listObj.at(toy).tran->WorldScale().y; };
    const auto order = [&mobile](int toy) { return mobile.listObj.at(toy).ren->sortingOrder; };
    for (int tap = 0; tap < 5; ++tap) {
        bed.Tap("Mobile");
        bed.Wait(0.2f);
    }
    for (int frame = 0; frame < 150; ++frame) {
        bed.Wait(1.0f / 30);
        std::array<int, MobilOld::kToys> toys{0, 1, 2, 3};
        std::ranges::sort(toys, {}, depth);
        ASSERT_GT(order(toys.back()), order(toys.front()))
            << "frame " << frame << ": toy " << toys.back() << " in front of toy " << toys.front();
    }
    bed.Look("the mobile turns");
}

// The moon is out in the sky, and the mobile hangs before the window: its toys hide the moon, and not the other way.
// With the light out, the moon shines through the darkness over the room.
TEST(OlderBedroomCampaign, TheMobileHangsBeforeTheMoonAndTheMoonShinesThroughTheDark) {
    OlderBedtime bed;
    EnterCampaign(bed, "Tiba", kNightStep);
    bed.PlayUntil([&] { return bed.IsTarget("Mobile"); }, "the mobile");
    ASSERT_TRUE(bed.IsActive("NightWindow/Moon"));
    ASSERT_FALSE(bed.IsActive("Darkness"));
    const auto moon = bed.Find("NightWindow/Moon").AllInChildren<Renderer>();
    ASSERT_FALSE(moon.empty());
    for (const auto& part : moon) {
        for (const auto& toy : OlderBedtime::View().mobil->listObj) {
            EXPECT_LT(SortingOrderOf(part->object()), SortingOrderOf(toy.ren->object())) << "toy on " << toy.name;
        }
    }
    bed.Look("the moon behind the mobile");

    for (const bool on : {false, true}) {
        OlderBedtime::View().LightSwitch->OnLight(on);
        bed.Wait(0.1f);
        const int veil = SortingOrderOf(bed.Find("Darkness/Veil"));
        for (const auto& part : moon) {
            EXPECT_EQ(SortingOrderOf(part->object()) >= veil, !on) << (on ? "the light on" : "the light off");
        }
        if (!on) bed.Look("the moon in the dark");
    }
}

}  // namespace nursery::bedroom
