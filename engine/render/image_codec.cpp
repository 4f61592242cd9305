#include "engine/render/image_codec.h"

#include <SDL_image.h>

#include <stdexcept>
#include <string>

#include "engine/render/surface.h"

namespace nursery {

namespace {

constexpr int kJpegQuality = 75;
/// More than any header, and no pixel takes more than twice its own size.
constexpr std::size_t kHeaderRoom = 4096;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
/// A chunk's length, its type and, after its data, its checksum.
constexpr std::size_t kChunkLengthBytes = 4;
constexpr std::size_t kChunkFrame = 12;
/// Larger than any picture of the game, and small enough that its pixels fit in memory.
constexpr std::uint32_t kLargestSide = 16384;

std::uint32_t BigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

/// The PNG decoder reads on past the end of a file whose chunk claims more bytes than there are, and can go round
/// for ever there; and it would take any size of picture that a header names. So the chunks are walked first.
void CheckPngChunks(std::string_view bytes) {
    std::string_view rest = bytes.substr(kPngSignature.size());
    while (rest.size() >= kChunkFrame) {
        const std::uint32_t length = BigEndian(rest);
        if (length > rest.size() - kChunkFrame) throw std::runtime_error("a chunk of the PNG goes past its end");
        const std::string_view type = rest.substr(kChunkLengthBytes, 4);
        const std::string_view data = rest.substr(kChunkLengthBytes + 4, length);
        if (type == "IHDR" && (BigEndian(data) > kLargestSide || BigEndian(data.substr(4)) > kLargestSide))
            throw std::runtime_error("the PNG is too large");
        if (type == "IEND") return;
        rest.remove_prefix(kChunkFrame + length);
    }
    throw std::runtime_error("the PNG is cut short");
}

constexpr std::string_view kJpegSignature = "\xFF\xD8\xFF";
/// After a frame header's marker and length: its sample precision, then its height and width, two bytes each.
constexpr std::size_t kFrameSizeAt = 5;
constexpr std::size_t kSegmentHeader = 4;

std::uint16_t BigEndian16(std::string_view bytes) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[0]) << 8 | static_cast<std::uint8_t>(bytes[1]));
}

/// Start-of-frame markers: C0 to CF, apart from C4, C8 and CC, which are tables and an extension.
bool IsFrameHeader(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

/// The JPEG decoder takes any size that the frame header names, and asks for all of its pixels at once; so the
/// segments are walked to that header first.
void CheckJpegFrame(std::string_view bytes) {
    std::string_view rest = bytes.substr(2);
    while (rest.size() >= kSegmentHeader && static_cast<std::uint8_t>(rest[0]) == 0xFF) {
        const auto marker = static_cast<std::uint8_t>(rest[1]);
        if (marker == 0xFF) {  // A fill byte before the marker.
            rest.remove_prefix(1);
            continue;
        }
        const std::size_t length = BigEndian16(rest.substr(2));
        if (length + 2 > rest.size()) break;
        if (IsFrameHeader(marker)) {
            if (length < kFrameSizeAt + 2) break;
            const std::string_view size = rest.substr(kFrameSizeAt);
            if (BigEndian16(size) > kLargestSide || BigEndian16(size.substr(2)) > kLargestSide)
                throw std::runtime_error("the JPEG is too large");
            return;
        }
        rest.remove_prefix(length + 2);
    }
    throw std::runtime_error("the JPEG has no frame header");
}

/// The game keeps and ships its pictures as PNG and JPEG: nothing else is handed to the decoders.
const char* CheckedKind(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature)) {
        CheckPngChunks(bytes);
        return "PNG";
    }
    if (bytes.starts_with(kJpegSignature)) {
        CheckJpegFrame(bytes);
        return "JPG";
    }
    throw std::runtime_error("the picture is neither a PNG nor a JPEG");
}

Color32 Straight(Color32 pixel) {
    const auto scale = [&](int channel) {
        return static_cast<std::uint8_t>(pixel.a == 0 ? 0 : std::min(255, (channel * 255 + pixel.a / 2) / pixel.a));
    };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

}  // namespace

Pixels DecodeImage(std::string_view bytes) {
    const char* kind = CheckedKind(bytes);
    const Surface image(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, kind));
    if (!image) throw std::runtime_error(IMG_GetError());
    Pixels pixels = ToPixels(*image);
    for (Color32& pixel : pixels.data) pixel = Premultiplied(pixel);
    return pixels;
}

std::string EncodeImage(Pixels pixels, ImageFormat format) {
    for (Color32& pixel : pixels.data) pixel = Straight(pixel);
    const Surface image(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data.data(), pixels.width, pixels.height, 32,
                                                           pixels.width * sizeof(Color32), SDL_PIXELFORMAT_RGBA32));
    std::string bytes(kHeaderRoom + 2 * pixels.data.size() * sizeof(Color32), '\0');
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(
        SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose);
    if (!image || !file) throw std::runtime_error(SDL_GetError());
    const int failure = format == ImageFormat::Png ? IMG_SavePNG_RW(image.get(), file.get(), 0)
                                                   : IMG_SaveJPG_RW(image.get(), file.get(), 0, kJpegQuality);
    if (failure != 0) throw std::runtime_error(IMG_GetError());
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(file.get())));
    return bytes;
}

}  // namespace nursery
