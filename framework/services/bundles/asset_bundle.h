#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "framework/services/bundles/bundle_manifest.h"

namespace nursery {

/// A content bundle in memory: a zip archive of named entries. An asset is named by its entry's last part without
/// the extension, in any letter case: "voices/tg-7.ogg" is the clip "tg-7", "Star.png" the sprite "Star", and the
/// entry "AssetBundleManifest" of a manifest bundle is its `BundleManifest`.
class AssetBundle {
public:
    static constexpr std::string_view kManifestAsset = "AssetBundleManifest";

    /// Null, with the reason in `error`, unless the bytes are a whole archive within the size limits whose entry
    /// names stay inside it: none is absolute, holds a backslash or a "." or ".." part.
    static std::shared_ptr<AssetBundle> Open(std::string name, std::string_view bytes, std::string& error);

    const std::string& name() const { return _name; }
    std::vector<std::string> GetAllAssetNames() const;

    /// Every Ogg Vorbis entry as a clip, in the order of the entries. Clips stay valid after an unload.
    std::vector<AudioClipPtr> LoadAllClips() const;

    /// Whether there is such an asset of that kind: `AudioClipPtr`, `Sprite`, `BundleManifest` or the raw
    /// `std::string`.
    template <class T>
    bool TryLoadAsset(std::string_view asset, T& result) const;

    /// Forgets the entries. The assets taken already are shared, so they stay whole either way.
    void Unload(bool unloadAllLoadedObjects);

private:
    explicit AssetBundle(std::string name) : _name(std::move(name)) {}

    const std::string* FindEntry(std::string_view asset) const;

    std::string _name;
    /// By entry name.
    std::map<std::string, std::string> _entries;
};

template <>
bool AssetBundle::TryLoadAsset(std::string_view asset, std::string& result) const;
template <>
bool AssetBundle::TryLoadAsset(std::string_view asset, AudioClipPtr& result) const;
template <>
bool AssetBundle::TryLoadAsset(std::string_view asset, Sprite& result) const;
template <>
bool AssetBundle::TryLoadAsset(std::string_view asset, BundleManifest& result) const;

using BundlePtr = std::shared_ptr<AssetBundle>;

}  // namespace nursery
