#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

#include "engine/content/baked/files.h"
#include "engine/content/content_error.h"
#include "engine/storage/temporary_folder.h"

namespace nursery {
namespace {

namespace fs = std::filesystem;

std::string Rest(std::ifstream& in) {
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A test or the game may read a page while the baker writes it again in a rebuild. What it opened before must stay
// whole, not be cut short and filled again under it, and nothing of the writing may be left beside the file.
TEST(BakedFiles, AFileWrittenAgainStaysWholeForWhoeverOpenedItBefore) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "scenes" / "room.page0";
    const std::string before(1 << 20, 'a');
    const std::string after(1 << 19, 'b');
    baked::WritePlainFile(file, before);

    std::ifstream reader(file, std::ios::binary);
    ASSERT_EQ(reader.get(), 'a');
    baked::WritePlainFile(file, after);

    const std::string rest = Rest(reader);
    EXPECT_EQ(rest.size(), before.size() - 1);
    EXPECT_EQ(rest.find_first_not_of('a'), std::string::npos);
    EXPECT_EQ(baked::ReadPlainFile(file), after);
    EXPECT_EQ(baked::FilesBelow(folder.Path()), std::vector<fs::path>{"scenes/room.page0"});
}

// Where the file cannot be put, the baker says so, and leaves no half of it behind.
TEST(BakedFiles, AFileThatCannotBePutInPlaceIsNamedAndLeavesNothingBeside) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "room.art";
    baked::WritePlainFile(file / "inside", "a folder where the file should be");

    EXPECT_THAT([&] { baked::WritePlainFile(file, "art"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(file.string() + " cannot be written")));
    EXPECT_EQ(baked::FilesBelow(folder.Path()), std::vector<fs::path>{"room.art/inside"});
}

}  // namespace
}  // namespace nursery
