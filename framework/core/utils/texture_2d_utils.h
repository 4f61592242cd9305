#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/image_codec.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace nursery {

/// Pictures that come from files while the game runs, such as a store's icons.
class Texture2DUtils {
public:
    /// From the bytes of an image file; throws when they are not one.
    static std::shared_ptr<Texture> Create(std::string_view bytes) {
        return std::make_shared<Texture>(DecodeImage(bytes));
    }

    /// Null for a missing file, and, after a logged error, for one that cannot be read.
    static std::shared_ptr<Texture> TryLoad(const std::filesystem::path& path);
    /// The same as a sprite about its middle. A file that cannot be read is deleted.
    static Sprite TryLoadSprite(const std::filesystem::path& path);

    static Sprite TryLoadIconFor(std::string_view alias);
    static void CacheLikeIconFor(std::string_view alias, const Pixels& picture);

    static std::string EncodeToPNG(const Pixels& picture) { return EncodeImage(picture, ImageFormat::Png); }
    static std::string EncodeToJPG(const Pixels& picture) { return EncodeImage(picture, ImageFormat::Jpeg); }
};

}  // namespace nursery
