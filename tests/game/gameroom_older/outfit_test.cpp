/*
 * These tests check the rules that turn a wardrobe item into attachment names, without a scene or
 * a skeleton. PutOn changes an outfit in place and returns a show only for a known costume, and
 * the order of the calls matters because one piece can displace another. ResetOutfit gives the
 * starting point, which depends on the baby.
 */
#include "game/rooms/gameroom/older/older_outfit.h"

#include <gtest/gtest.h>

namespace nursery::gameroom {
namespace {

// Items go on in the order given, starting from the baby's reset outfit, so a later one can take
// an earlier one off.
OlderOutfit Wearing(Babyes baby, std::initializer_list<std::pair<std::string_view, std::string_view>> items) {
    OlderOutfit outfit = ResetOutfit(baby);
    for (const auto& [category, name] : items) PutOn(outfit, category, name, baby);
    return outfit;
}

TEST(OlderOutfit, EachCategoryBuildsTheAttachmentNameFromTheItem) {
    struct Case {
        std::string_view category, name;
        // A pointer to member lets each row name the field that its category must fill.
        std::string OlderOutfit::*part;
        std::string_view attachment;
    };
    // Categories 1 and 6 put an underscore before the item name, while 3, 4 and 5 append the name
    // as it is: "_12" gives TClothes_12, but "9" gives HClothes9.
    const Case cases[] = {
        {"1", "7", &OlderOutfit::Shoes, "Clothes/LClothes/LClothes_7"},
        {"3", "_12", &OlderOutfit::TClothes, "Clothes/TClothes/TClothes_12"},
        {"4", "_2", &OlderOutfit::GClothes, "Clothes/GClothes/GClothes_2"},
        {"5", "9", &OlderOutfit::HClothes, "Clothes/HClothes/HClothes9"},
        {"6", "3", &OlderOutfit::BClothes, "Clothes/BClothes/BClothes_3"},
    };
    for (const Case& item : cases) {
        OlderOutfit outfit = ResetOutfit(Babyes::Tiba);
        EXPECT_FALSE(PutOn(outfit, item.category, item.name, Babyes::Tiba)) << "only costumes have a show";
        EXPECT_EQ(outfit.*item.part, item.attachment) << item.category << " " << item.name;
    }
}

TEST(OlderOutfit, ADiaperTakesTheShirtOffAndAShirtBringsThePlainDiaperBack) {
    // The same two items are put on in both orders, and the later one decides what stays.
    const OlderOutfit diaper = Wearing(Babyes::Tiba, {{"3", "5"}, {"6", "2"}});
    EXPECT_EQ(diaper.TClothes, "");
    EXPECT_EQ(diaper.BClothes, "Clothes/BClothes/BClothes_2");
    const OlderOutfit shirt = Wearing(Babyes::Tiba, {{"6", "2"}, {"3", "5"}});
    EXPECT_EQ(shirt.TClothes, "Clothes/TClothes/TClothes5");
    EXPECT_EQ(shirt.BClothes, kDefaultDiaper);
}

TEST(OlderOutfit, ACostumeStartsFromNothingAndNamesItsShow) {
    OlderOutfit outfit = Wearing(Babyes::Puppy, {{"1", "4"}, {"4", "_3"}});
    const auto show = PutOn(outfit, "2", "1", Babyes::Puppy);
    ASSERT_TRUE(show);
    EXPECT_EQ(show->clip, "5_ClothesDisco");
    EXPECT_EQ(show->sound, "zandor");
    // The whole outfit is compared, so Shoes, which is not named here, must be back at its
    // default. The tail is the puppy's own, which a costume without a tail leaves in place.
    EXPECT_EQ(outfit, (OlderOutfit{.HClothes = "Clothes/HClothes/HClothes1",
                                   .TClothes = "Clothes/TClothes/TClothes1",
                                   .GClothes = "Clothes/GClothes/GClothes1",
                                   .Tail = "Tail2"}))
        << "the boots came off";
}

TEST(OlderOutfit, TheDragonsTailIsWornOnlyByABabyWithATail) {
    const OlderOutfit tiba = Wearing(Babyes::Tiba, {{"2", "2"}});
    EXPECT_EQ(tiba.Tail, "Clothes/Tail2");
    const OlderOutfit panda = Wearing(Babyes::Panda, {{"2", "2"}});
    EXPECT_EQ(panda.Tail, "");
    EXPECT_EQ(panda.HClothes, "Clothes/HClothes/HClothes2");
}

TEST(OlderOutfit, TheKnightsHorseIsHeldOnlyByTheDouble) {
    const OlderOutfit kitty = Wearing(Babyes::Kitty, {{"2", "7"}});
    EXPECT_EQ(kitty.WeaponL, "Clothes/horse4");
    // The held thing must be the only slot kept from the room's baby, so a new slot for the double
    // alone has to be added here.
    for (const OutfitSlots& slots : OutfitSlotTable()) {
        EXPECT_EQ(slots.isOnRoomBaby, slots.part != &OlderOutfit::WeaponL);
    }
}

TEST(OlderOutfit, AResetAndAnUnknownCostumeKeepOnlyTheBabysOwnTail) {
    EXPECT_EQ(ResetOutfit(Babyes::Puppy), OlderOutfit{.Tail = "Tail2"});
    EXPECT_EQ(ResetOutfit(Babyes::Unicorn), OlderOutfit{});
    OlderOutfit outfit = Wearing(Babyes::Giraffe, {{"5", "7"}});
    // The hat put on before is gone although no costume was found: category 2 clears the outfit
    // before it looks up the name. An unknown category, below, returns without clearing.
    EXPECT_FALSE(PutOn(outfit, "2", "12", Babyes::Giraffe));
    EXPECT_EQ(outfit, ResetOutfit(Babyes::Giraffe));
    EXPECT_FALSE(PutOn(outfit, "7", "1", Babyes::Giraffe));
    EXPECT_EQ(outfit, ResetOutfit(Babyes::Giraffe)) << "an unknown category changes nothing";
}

TEST(OlderOutfit, IsStoredWholeInTheRecord) {
    MolloRecord record;
    // The diaper replaces the shirt while the outfit is built, and the record takes over the
    // result.
    StoreOutfit(Wearing(Babyes::Unicorn, {{"6", "1"}}), record);
    EXPECT_EQ(record.TClothes, "");
    EXPECT_EQ(record.Tail, "");
    EXPECT_EQ(record.BClothes, "Clothes/BClothes/BClothes_1");
}

}  // namespace
}  // namespace nursery::gameroom
