#include "engine/render/image_codec.h"

#include <gtest/gtest.h>

namespace nursery {
namespace {

/// Where the first chunk after the header starts: the signature, then the header's length, type, data and checksum.
constexpr std::size_t kAfterHeader = 8 + 4 + 4 + 13 + 4;

void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

TEST(ImageCodec, APngComesBackAsItsPixels) {
    Pixels picture(3, 2, Color32{10, 20, 30, 255});
    const Pixels decoded = DecodeImage(EncodeImage(picture, ImageFormat::Png));
    EXPECT_EQ(decoded.width, 3);
    EXPECT_EQ(decoded.height, 2);
    EXPECT_EQ(decoded.data, picture.data);
}

// As a damaged download may be. The decoder would read on past the end of the first, for ever.
TEST(ImageCodec, ADamagedPngIsRefusedAndNotReadPastItsEnd) {
    const std::string sound = EncodeImage(Pixels(4, 4), ImageFormat::Png);
    // A background colour that claims four megabytes.
    std::string longChunk = sound;
    longChunk.insert(kAfterHeader, std::string("\0\0\0\0bKGD\0\0\0\0\0\0\0\0\0\0", 18));
    PutBigEndian(longChunk, kAfterHeader, 4'194'310);
    std::string huge = sound;
    PutBigEndian(huge, 16, 100'000);
    for (const std::string& bytes : {longChunk, huge, sound.substr(0, sound.size() - 20), sound.substr(0, 8)})
        EXPECT_THROW(DecodeImage(bytes), std::runtime_error) << bytes.size();
}

}  // namespace
}  // namespace nursery
