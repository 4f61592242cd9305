/*
 * Checks which files Resources finds by name, and which folder ContentFolder picks for a program
 * at a given path.
 */
#include "engine/content/resources.h"

#include <gmock/gmock.h>

#include "engine/content/content_error.h"
#include "engine/content/content_folder.h"
#include "tests/support/bakery.h"

namespace nursery {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Resources, LoadAndListByNameAndNeverLeaveTheirFolder) {
    const Bakery bakery;
    // The length is given because a string made from the literal alone would end at the zero byte.
    bakery.Write("resources/sounds/pop.ogg", std::string("a\0b", 3));
    bakery.Write("resources/sounds/en/v1.2.ogg", "");
    bakery.Write("resources/sounds_old/pop.ogg", "");
    bakery.BakeAndUse();

    EXPECT_EQ(Resources::Load("sounds/pop"), std::string("a\0b", 3));
    // Only the last extension is dropped, folders below are included, and sounds_old is not taken
    // for sounds by its beginning.
    EXPECT_THAT(Resources::List("sounds"), ElementsAre("sounds/en/v1.2", "sounds/pop"));
    EXPECT_THAT(Resources::List("nothing"), ElementsAre());
    for (const char* name : {"sounds/pop.ogg", "sounds", "../baked", "/etc/passwd", ""}) {
        EXPECT_EQ(Resources::Load(name), std::nullopt) << name;
    }
}

TEST(Resources, TheShippedContentIsFoundAndHoldsTheFont) {
    EXPECT_TRUE(Resources::Exists("fonts/Comfortaa-Bold"));
}

TEST(ContentFolder, IsBesideTheProgramOrInstalledButNeverTheSources) {
    const Bakery bakery;
    const auto prefix = bakery.Source();
    const auto find = [&] { return ContentFolder::FindFor(prefix / "bin/nursery"); };
    // A content folder without baked.stamp is passed over, so the search goes on to the shared
    // one. Once both have a stamp, the one beside the program wins.
    bakery.Write("bin/content/scenes/a.svg", "");
    EXPECT_THAT(find, ThrowsMessage<ContentError>(HasSubstr("share/nursery/content")));
    bakery.Write("share/nursery/content/baked.stamp", "");
    EXPECT_EQ(find(), prefix / "share/nursery/content");
    bakery.Write("bin/content/baked.stamp", "");
    EXPECT_EQ(find(), prefix / "bin/content");
}

}  // namespace
}  // namespace nursery
