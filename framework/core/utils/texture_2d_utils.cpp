/*
 * Loads pictures from disk and keeps icons there as PNG files, one path per alias. An icon is
 * written by CacheLikeIconFor and found again by TryLoadIconFor through the same settings path.
 * Failures in reading, deleting and saving go through Utils::Attempt, and callers see them as an
 * empty result.
 */
#include "framework/core/utils/texture_2d_utils.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "framework/core/logging/catched_exception.h"
#include "framework/core/settings/const_settings.h"

namespace nursery {

namespace {

bool Exists(const std::filesystem::path& path) {
    std::error_code ignored;
    // The overload with an error code does not throw; a path that cannot be examined counts as
    // missing.
    return std::filesystem::exists(path, ignored);
}

}  // namespace

std::shared_ptr<Texture> Texture2DUtils::TryLoad(const std::filesystem::path& path) {
    std::shared_ptr<Texture> texture;
    // A file that cannot be read is handed on as empty bytes, so it fails as a bad image does and
    // the texture stays null.
    if (Exists(path)) Utils::Attempt("Read texture", [&] { texture = Create(ReadFile(path).value_or("")); });
    return texture;
}

Sprite Texture2DUtils::TryLoadSprite(const std::filesystem::path& path) {
    // Tested before loading, so that a null texture below means a bad file and not a missing one.
    if (!Exists(path)) return {};
    if (auto texture = TryLoad(path)) return Sprite::FromTexture(std::move(texture));
    Log::Error("Can't read content at {}", path.string());
    Utils::Attempt("Delete corrupted cache", [&] { std::filesystem::remove(path); });
    return {};
}

Sprite Texture2DUtils::TryLoadIconFor(std::string_view alias) {
    return TryLoadSprite(ConstSettings::GetStorageIconPath(alias));
}

void Texture2DUtils::CacheLikeIconFor(std::string_view alias, const Pixels& picture) {
    const auto path = ConstSettings::GetStorageIconPath(alias);
    if (path.empty()) return;
    Utils::Attempt("Save Icon.", [&] {
        // The error code becomes an exception so that Attempt handles a failed write like a failed
        // encoding.
        if (const auto error = WriteFileSafely(path, EncodeToPNG(picture))) throw std::system_error(error);
    });
}

}  // namespace nursery
