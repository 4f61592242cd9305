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

/// Where a JPEG's frame header names the picture's height and width, after the two bytes of its marker and length.
std::size_t FrameSizeIn(const std::string& jpeg) {
    for (std::size_t at = 2; at + 9 < jpeg.size();) {
        const auto marker = static_cast<std::uint8_t>(jpeg[at + 1]);
        if (marker == 0xC0 || marker == 0xC2) return at + 5;
        at += 2 + (static_cast<std::uint8_t>(jpeg[at + 2]) << 8 | static_cast<std::uint8_t>(jpeg[at + 3]));
    }
    return std::string::npos;
}

TEST(ImageCodec, AJpegComesBackAndOneTooLargeToHoldIsRefused) {
    const std::string sound = EncodeImage(Pixels(5, 3, Color32{200, 100, 50, 255}), ImageFormat::Jpeg);
    const Pixels decoded = DecodeImage(sound);
    EXPECT_EQ(decoded.width, 5);
    EXPECT_EQ(decoded.height, 3);

    // As a damaged or hostile download may be: some sixty thousand pixels a side, four gigabytes of them.
    std::string huge = sound;
    const std::size_t size = FrameSizeIn(huge);
    ASSERT_NE(size, std::string::npos);
    huge.replace(size, 4, "\xEA\x60\xEA\x60");
    EXPECT_THROW(DecodeImage(huge), std::runtime_error);
    EXPECT_THROW(DecodeImage(sound.substr(0, 2)), std::runtime_error);
}

// The game keeps and ships its pictures as PNG and JPEG; other kinds are not handed to decoders it never needs.
TEST(ImageCodec, AnyOtherKindOfPictureIsRefused) {
    for (const std::string& bytes :
         {std::string(
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)"),
          std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14), std::string("BM"), std::string()})
        EXPECT_THROW(DecodeImage(bytes), std::runtime_error) << bytes;
}

}  // namespace
}  // namespace nursery
