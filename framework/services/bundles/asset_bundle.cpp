/*
 * Unpacks the bytes of a zip archive into a map of entry contents, and makes clips, sprites,
 * manifests or raw strings from it on request. Open does the checking and reads every file up
 * front, so the caller's bytes are not needed afterwards, and one bad entry refuses the whole
 * bundle. The loaders for a single asset go through FindEntry, and nothing they decode is kept
 * here. After Unload the map is empty and lookups find nothing.
 */
#include "framework/services/bundles/asset_bundle.h"

#include <zip.h>

#include <filesystem>

#include "engine/core/log.h"
#include "framework/core/utils/text.h"
#include "framework/core/utils/texture_2d_utils.h"

namespace nursery {

namespace {

// Enough for every voice of a language many times over, and little enough that a hostile archive cannot exhaust
// the memory of a phone.
constexpr zip_int64_t kMaxEntries = 10000;
// The limits are on unpacked sizes: 64 MiB for one entry and 512 MiB for all of them together.
constexpr zip_uint64_t kMaxEntryBytes = 64u << 20u;
constexpr zip_uint64_t kMaxTotalBytes = 512u << 20u;

constexpr std::string_view kClipExtension = ".ogg";

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using ArchiveFile = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

bool IsFolder(std::string_view name) {
    return name.ends_with('/');
}

/// An entry name that could not leave a folder it was unpacked into.
bool StaysInside(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    // Walks the parts between the slashes: "a/../b" fails at its second part and "a//b" at its
    // empty one, while "a..b" passes as an ordinary name.
    for (std::string_view rest = name; !rest.empty();) {
        const auto slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        if (part.empty() || part == "." || part == "..") return false;
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    return true;
}

std::string AssetNameOf(std::string_view entry) {
    // Only the last extension goes, so "voices/Tg-7.v2.ogg" becomes "tg-7.v2".
    return ToLower(std::filesystem::path(entry).stem().string());
}

std::nullptr_t Refuse(std::string& error, std::string reason) {
    error = std::move(reason);
    return nullptr;
}

Archive OpenArchive(std::string_view bytes, std::string& error) {
    zip_error_t failure;
    zip_error_init(&failure);
    // The 0 leaves the bytes with the caller. libzip reads them in place, so they must outlive the
    // archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &failure);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &failure) : nullptr;
    if (!archive) {
        error = zip_error_strerror(&failure);
        // An opened archive owns its source and frees it, but after a failed open the source is
        // still ours to free.
        if (source) zip_source_free(source);
    }
    zip_error_fini(&failure);
    return {archive, zip_discard};
}

/// Reads to the end, which is where the archive's checksum is tested.
std::optional<std::string> ReadEntry(zip_t* archive, zip_uint64_t index, zip_uint64_t size) {
    const ArchiveFile file(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!file) return std::nullopt;
    std::string bytes(size, '\0');
    char extra = 0;
    if (zip_fread(file.get(), bytes.data(), size) != static_cast<zip_int64_t>(size)) return std::nullopt;
    // Asks for one byte more: 0 means that the entry ended where it should, 1 that it is longer
    // than stated, and -1 an error such as a wrong checksum.
    if (zip_fread(file.get(), &extra, 1) != 0) return std::nullopt;
    return bytes;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::Open(std::string name, std::string_view bytes, std::string& error) {
    if (bytes.empty()) return Refuse(error, "no bytes");
    const Archive archive = OpenArchive(bytes, error);
    if (!archive) return nullptr;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || count > kMaxEntries) return Refuse(error, "too many entries");
    // The constructor is private, so make_shared could not call it.
    std::shared_ptr<AssetBundle> bundle(new AssetBundle(std::move(name)));
    zip_uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0) return Refuse(error, "an unreadable entry");
        const std::string entry = stat.name ? stat.name : "";
        if (!StaysInside(IsFolder(entry) ? entry.substr(0, entry.size() - 1) : entry))
            return Refuse(error, "the entry \"" + entry + "\" points outside the archive");
        if (IsFolder(entry)) continue;
        total += stat.size;
        // Tested before the entry is read, since ReadEntry allocates the stated size at once. A
        // size big enough to wrap the total is over the limit for one entry anyway.
        if (stat.size > kMaxEntryBytes || total > kMaxTotalBytes) return Refuse(error, "entries too large");
        auto content = ReadEntry(archive.get(), index, stat.size);
        if (!content) return Refuse(error, "the entry \"" + entry + "\" is damaged");
        // Of two entries with the same name, emplace keeps the first.
        bundle->_entries.emplace(entry, std::move(*content));
    }
    return bundle;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    names.reserve(_entries.size());
    for (const auto& [entry, bytes] : _entries) names.push_back(entry);
    return names;
}

std::vector<AudioClipPtr> AssetBundle::LoadAllClips() const {
    std::vector<AudioClipPtr> clips;
    for (const auto& [entry, bytes] : _entries) {
        if (!ToLower(entry).ends_with(kClipExtension)) continue;
        // The clip keeps the letter case of its entry. A damaged sound is logged and left out, and
        // the others still load.
        auto clip = AudioClip::FromBytes(std::filesystem::path(entry).stem().string(), bytes);
        if (clip)
            clips.push_back(std::move(clip));
        else
            Log::Error("The bundle {} holds a damaged sound {}", _name, entry);
    }
    return clips;
}

// Goes through the entries in the map's order whatever their kind, so of "a/Star.png" and
// "b/star.ogg" the first answers for "star". The asked name is lowercased but keeps its extension,
// so "star.png" finds neither.
const std::string* AssetBundle::FindEntry(std::string_view asset) const {
    const std::string wanted = ToLower(asset);
    for (const auto& [entry, bytes] : _entries) {
        if (AssetNameOf(entry) == wanted) return &bytes;
    }
    return nullptr;
}

template <>
bool AssetBundle::TryLoadAsset(std::string_view asset, std::string& result) const {
    const std::string* bytes = FindEntry(asset);
    // A miss leaves the result as it was, unlike the clip version below, which sets it to null.
    if (bytes) result = *bytes;
    return bytes != nullptr;
}

template <>
bool AssetBundle::TryLoadAsset(std::string_view asset, AudioClipPtr& result) const {
    const std::string* bytes = FindEntry(asset);
    result = bytes ? AudioClip::FromBytes(std::string(asset), *bytes) : nullptr;
    return result != nullptr;
}

template <>
bool AssetBundle::TryLoadAsset(std::string_view asset, Sprite& result) const {
    const std::string* bytes = FindEntry(asset);
    if (!bytes) return false;
    // Exceptions from decoding the picture end here, so the caller sees a damaged one as false,
    // just like a missing one.
    try {
        result = Sprite::FromTexture(Texture2DUtils::Create(*bytes));
        return true;
    } catch (const std::exception& e) {
        Log::Error("The bundle {} holds a damaged picture {}: {}", _name, asset, e.what());
        return false;
    }
}

template <>
bool AssetBundle::TryLoadAsset(std::string_view asset, BundleManifest& result) const {
    const std::string* bytes = FindEntry(asset);
    auto manifest = bytes ? BundleManifest::Parse(*bytes) : std::nullopt;
    if (manifest) result = std::move(*manifest);
    return manifest.has_value();
}

void AssetBundle::Unload(bool /*unloadAllLoadedObjects*/) {
    _entries.clear();
}

}  // namespace nursery
