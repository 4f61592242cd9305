/*
 * Reads baked sheets and data back through Content and checks what comes out, in which order, and
 * what the errors say. The fixture bakes afresh for each test, and the damage is done to the baked
 * files, not to their sources. Errors are matched by type and by a part of their message.
 */
#include "engine/content/content.h"

#include <gmock/gmock.h>

#include "tests/support/bakery.h"

namespace nursery {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

auto Complains(const std::string& text) {
    return ThrowsMessage<ContentError>(HasSubstr(text));
}

class ContentTest : public testing::Test {
protected:
    void SetUp() override {
        bakery.WriteSvg("sheets/room/toys.svg", R"svg(
            <g id="Zebra"><rect class="frame" width="200" height="100"/><circle r="10"/></g>
            <g id="Holder"><g id="Tick"><circle r="10"/></g></g>
            <g id="Apple"><circle r="10"/></g>)svg");
        bakery.WriteSvg("sheets/other.svg", "<g id='Same' data-sprite='sheets/room/toys/Apple'/>");
        bakery.Write("data/goods.yaml", "zoo: {price: 20, weight: 0.5, free: true, code: '007', name: no}\nart: [1]");
        bakery.BakeAndUse();
    }

    // Changes a single bit and keeps the length, so the size of the file cannot give the damage
    // away.
    void FlipAByteOf(const std::filesystem::path& file) const {
        std::string bytes = baked::ReadPlainFile(file);
        bytes[bytes.size() / 2] ^= 1;
        baked::WritePlainFile(file, bytes);
    }

    Bakery bakery;
};

TEST_F(ContentTest, SpritesKeepTheirOrderNamesAndIdentity) {
    const std::vector<Sprite> toys = Content::GetSprites("sheets/room/toys");
    // Holder draws nothing itself and Tick, inside it, is not listed. The two that remain come as
    // drawn, not by name.
    ASSERT_EQ(toys.size(), 2U);
    EXPECT_EQ(toys[0].Name() + " " + toys[1].Name(), "Zebra Apple");
    // 200 by 100 drawn units, going down from the origin, become 2 by 1 in the world, from -1 up
    // to 0.
    EXPECT_EQ(toys[0].Frame(), (Rect{{0, -1}, {2, 0}}));
    EXPECT_EQ(toys[1], Content::GetSprite("sheets/room/toys/Apple"));
    EXPECT_EQ(toys[1], Content::GetSprite("sheets/other/Same"));
    EXPECT_NE(toys[1], Content::GetSprite("sheets/room/toys/Holder/Tick")) << "alike, but not the same item";
    // Getting a sprite must not decode its pixels yet.
    EXPECT_FALSE(toys[0].GetTexture()->IsPrepared());
}

TEST_F(ContentTest, WhatIsMissingIsNamed) {
    EXPECT_FALSE(Content::HasSprite("sheets/room/toys/Pear"));
    EXPECT_FALSE(Content::HasSprite(""));
    EXPECT_THAT([] { Content::GetSprite("sheets/room/toys/Pear"); }, Complains("sheets/room/toys/Pear"));
    EXPECT_THAT([] { Content::GetSprite("sheets/room/toys/Holder"); }, Complains("no picture"));
    EXPECT_THAT([] { Content::GetSprites("sheets/hats"); }, Complains("sheets/hats.art is missing"));
}

TEST_F(ContentTest, DamageIsNoticedAndNamed) {
    FlipAByteOf(bakery.Baked().ArtFile("sheets/other"));
    FlipAByteOf(bakery.Baked().PageFile("sheets/room/toys", 0));
    std::filesystem::resize_file(bakery.Baked().DataFile("data/goods"), 3);
    EXPECT_THAT([] { Content::GetArt("sheets/other"); }, Complains("other.art is damaged"));
    // The sprite is still found, as the art is read apart from its pages. Only preparing the
    // texture meets the damage.
    EXPECT_THAT([] { Content::GetSprite("sheets/room/toys/Apple").GetTexture()->Prepare(1); },
                Complains("toys.page0 is damaged"));
    EXPECT_THAT([] { Content::GetData("data/goods"); }, Complains("goods.data is damaged"));
}

TEST_F(ContentTest, DataKeepsItsOrderAndTypesAndSaysWhereItFallsShort) {
    const DataValue& goods = Content::GetData("data/goods");
    const DataValue& zoo = goods["zoo"];
    EXPECT_EQ(goods.begin()->Key(), "zoo");
    EXPECT_EQ(zoo["price"].AsInt(), 20);
    // The fallback is for missing keys: weight is there and gives 0.5, age is not and gives 9.
    EXPECT_EQ(zoo.FloatOr("weight", 9), 0.5f);
    EXPECT_EQ(zoo.IntOr("age", 9), 9);
    EXPECT_TRUE(zoo["free"].AsBool());
    // Quotes keep the zeros of 007, and a bare no stays a text, though some YAML readers take it
    // for false.
    EXPECT_EQ(zoo["code"].AsText() + zoo["name"].AsText(), "007no");
    EXPECT_THAT([&] { zoo["weight"].AsInt(); }, Complains("data/goods.zoo.weight is not a whole number"));
    EXPECT_THAT([&] { goods["art"].At(0).AsText(); }, Complains("data/goods.art[0] is not a text"));
    EXPECT_THAT([&] { goods["art"].At(1); }, Complains("has no item 1"));
    EXPECT_THAT([&] { zoo["age"]; }, Complains("data/goods.zoo has no \"age\""));
}

}  // namespace
}  // namespace nursery
