/*
 * Turns a bundle's address and hash into a file path, and reads, writes and deletes there.
 * Operations that take an address get their path from FileOf, while those that take a bundle name
 * test it with IsSafeName themselves. No state is held in memory, so each call sees the disk as it
 * is.
 */
#include "framework/services/bundles/bundle_cache.h"

#include <algorithm>
#include <system_error>

#include "engine/storage/files.h"
#include "engine/storage/storage.h"
#include "framework/core/logging/quv_debug.h"

namespace nursery {

namespace {

constexpr char kCacheFolder[] = "Bundles";

// Does nothing without an error, so callers can pass their result on untested.
void LogFailure(std::string_view action, std::string_view name, std::error_code error) {
    if (error) kAssetBundlesLog.Error("Bundle cache: cannot {} {}: {}", action, name, error.message());
}

}  // namespace

bool BundleCache::IsSafeName(std::string_view name) {
    // The bytes are taken as unsigned so that those of UTF-8 letters, above 127, do not count as
    // control characters. The colon is refused because "C:x" names a drive on Windows.
    const auto isSeparatorOrControl = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\' || c == ':'; };
    return !name.empty() && name != "." && name != ".." && std::none_of(name.begin(), name.end(), isSeparatorOrControl);
}

std::optional<std::string> BundleCache::NameOf(std::string_view url) {
    // Without a slash rfind gives npos, and npos + 1 is 0, so the whole string is the name.
    // "bundles/" gives an empty name, which is refused.
    const std::string_view name = url.substr(url.rfind('/') + 1);
    if (!IsSafeName(name)) return std::nullopt;
    return std::string(name);
}

std::filesystem::path BundleCache::Folder() {
    return Storage::TemporaryCacheFolder() / kCacheFolder;
}

std::optional<std::filesystem::path> BundleCache::FileOf(std::string_view url, const Hash128& hash) {
    const auto name = NameOf(url);
    if (!name) {
        kAssetBundlesLog.Error("Bundle cache: the address {} names no bundle that can be kept", url);
        return std::nullopt;
    }
    return Folder() / *name / hash.ToString();
}

bool BundleCache::IsVersionCached(std::string_view url, const Hash128& hash) {
    std::error_code error;
    const auto file = FileOf(url, hash);
    return file && std::filesystem::is_regular_file(*file, error);
}

std::optional<std::string> BundleCache::Read(std::string_view url, const Hash128& hash) {
    const auto file = FileOf(url, hash);
    return file ? ReadFile(*file) : std::nullopt;
}

bool BundleCache::Store(std::string_view url, const Hash128& hash, std::string_view bytes) {
    const auto file = FileOf(url, hash);
    if (!file) return false;
    const std::error_code error = WriteFileSafely(*file, bytes);
    LogFailure("keep", url, error);
    return !error;
}

void BundleCache::Remove(std::string_view url, const Hash128& hash) {
    std::error_code error;
    // Removing a file that is not there is no error, so nothing is logged for it.
    if (const auto file = FileOf(url, hash)) std::filesystem::remove(*file, error);
    LogFailure("remove", url, error);
}

void BundleCache::ClearAllCachedVersions(std::string_view bundleName) {
    // An empty name would make the path below the whole cache folder, and ".." the folder above
    // it.
    if (!IsSafeName(bundleName)) return;
    std::error_code error;
    std::filesystem::remove_all(Folder() / bundleName, error);
    LogFailure("clear", bundleName, error);
}

void BundleCache::ClearOtherCachedVersions(std::string_view bundleName, const Hash128& keep) {
    if (!IsSafeName(bundleName)) return;
    std::error_code error;
    const std::string kept = keep.ToString();
    // The names compare equal because FileOf builds them from the same ToString. A folder that
    // cannot be opened sets the error and gives an empty loop.
    for (const auto& version : std::filesystem::directory_iterator(Folder() / bundleName, error)) {
        if (version.path().filename() != kept) std::filesystem::remove_all(version.path(), error);
    }
    LogFailure("clear", bundleName, error);
}

}  // namespace nursery
