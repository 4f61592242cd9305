/*
 * Puts addresses together from a root, optional platform and version folders, the language and the
 * postfix. GetRoot decides between remote and local: it gives the prefix or the content server's
 * address, and nothing for a language stored locally. Path builds bundle addresses from that, and
 * PathResource builds resource names, which fall back to a shortened root.
 */
#include "framework/core/settings/path_info.h"

#include "engine/content/content_folder.h"
#include "framework/core/localization/languages.h"
#include "framework/core/settings/quv_settings.h"

namespace nursery {

namespace {

std::string Folder(std::string_view name) {
    // An empty name adds no slash, so a folder that is not wanted leaves no trace in the path.
    return name.empty() ? "" : std::string(name) + std::string(PathInfo::separator);
}

std::string LanguagePart(Language lang) {
    return lang == Language::None ? "" : ToLower(EnumName(lang));
}

std::string BaseOf(const PathInfo& path) {
    return path.IsUnique() ? path.prefix : QuvSettings::settings().global_bundle_storage_path;
}

/// What follows the second-to-last slash.
std::string LocalForm(const std::string& base) {
    const auto last = base.rfind('/');
    // A slash at 0 is the only one. For it `last - 1` would wrap round to npos, and the search
    // would find the same slash again.
    if (last == std::string::npos || last == 0) return base;
    const auto beforeLast = base.rfind('/', last - 1);
    return beforeLast == std::string::npos ? base : base.substr(beforeLast + 1);
}

std::string PlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::OSXPlayer: return std::string(PathInfo::osx_standalone_unified);
        case RuntimePlatform::WindowsPlayer: return std::string(PathInfo::windows_standalone_unified);
        case RuntimePlatform::IPhonePlayer: return std::string(PathInfo::ios_unified);
        case RuntimePlatform::Android: return std::string(PathInfo::android_unified);
        default: return EnumName(platform);
    }
}

}  // namespace

PathInfo PathInfo::FromPostfix(std::string postfix, bool unique) {
    PathInfo path{.postfix = std::move(postfix)};
    path.SetUnique(unique);
    return path;
}

std::optional<std::string> PathInfo::GetRoot(Language lang, bool allow_local_lang) const {
    // Nothing is not the same as an empty root: GetRootForResource shortens the base for the first
    // but returns the second as it is. Path treats both as local.
    if (allow_local_lang && Languages::IsLocalStorage(lang)) return std::nullopt;
    return BaseOf(*this);
}

bool PathInfo::IsHttps(Language lang, bool allow_local_lang) const {
    return GetRoot(lang, allow_local_lang).value_or("").starts_with("https://");
}

std::string PathInfo::Path(Language lang) const {
    return Path(lang, GetPlatformFolderName(), QuvSettings::settings().global_assets_version_folder());
}

std::string PathInfo::Path(Language lang, std::string_view platform, std::string_view version) const {
    return Path(lang, StreamingAssetsFolder(), platform, version);
}

std::string PathInfo::Path(Language lang, std::string_view local_root, std::string_view platform,
                           std::string_view version, bool allow_local_lang) const {
    const std::string root = GetRoot(lang, allow_local_lang).value_or("");
    const std::string folder =
        root.empty() ? Folder(local_root) + Folder(platform) : root + Folder(platform) + Folder(version);
    return folder + LanguagePart(lang) + postfix;
}

std::string PathInfo::PathResource(Language lang, bool allow_local_lang, bool force_local) const {
    return GetRootForResource(lang, allow_local_lang, force_local) + LanguagePart(lang) + postfix;
}

std::string PathInfo::GetRootForResource(Language lang, bool allow_local_lang, bool force_local) const {
    const auto root = GetRoot(lang, allow_local_lang);
    return root && !force_local ? *root : LocalForm(BaseOf(*this));
}

std::string PathInfo::GetPlatformFolderName(RuntimePlatform platform) {
    return PlatformName(platform) + std::string(postfix_bundles);
}

std::string PathInfo::StreamingAssetsFolder() {
    return (ContentFolder::Get().root / baked::kResourcesFolder / "StreamingAssets").string();
}

}  // namespace nursery
