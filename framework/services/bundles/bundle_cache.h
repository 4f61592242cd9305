#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "framework/services/bundles/bundle_hash.h"

namespace nursery {

/// The downloaded bundles, one file for each version: "Bundles/english.locale/<hash>" in the temporary cache. A
/// bundle is named by the last part of its address. A name that is empty, "." or "..", or that holds a separator,
/// is refused, so that nothing is ever written or removed outside that folder.
class BundleCache {
public:
    /// Nothing for a refused name.
    static std::optional<std::string> NameOf(std::string_view url);
    static bool IsSafeName(std::string_view name);

    static bool IsVersionCached(std::string_view url, const Hash128& hash);
    /// Nothing when that version is not kept.
    static std::optional<std::string> Read(std::string_view url, const Hash128& hash);
    /// Written aside and renamed into place, so that a cut never leaves half a bundle. False after a logged error.
    static bool Store(std::string_view url, const Hash128& hash, std::string_view bytes);
    static void Remove(std::string_view url, const Hash128& hash);

    static void ClearAllCachedVersions(std::string_view bundleName);
    static void ClearOtherCachedVersions(std::string_view bundleName, const Hash128& keep);

    static std::filesystem::path Folder();

private:
    static std::optional<std::filesystem::path> FileOf(std::string_view url, const Hash128& hash);
};

}  // namespace nursery
