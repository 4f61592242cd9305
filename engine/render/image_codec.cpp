#include "engine/render/image_codec.h"

#include <SDL_image.h>
#include <stdexcept>

#include "engine/render/surface.h"

namespace nursery {

namespace {

constexpr int kJpegQuality = 75;
/// More than any header, and no pixel takes more than twice its own size.
constexpr std::size_t kHeaderRoom = 4096;

Color32 Straight(Color32 pixel) {
    const auto scale = [&](int channel) {
        return static_cast<std::uint8_t>(pixel.a == 0 ? 0 : std::min(255, (channel * 255 + pixel.a / 2) / pixel.a));
    };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

}  // namespace

Pixels DecodeImage(std::string_view bytes) {
    const Surface image(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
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
