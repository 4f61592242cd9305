#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/localization/language.h"
#include "framework/core/utils/runtime_platform.h"

namespace nursery {

/// An address made of a prefix, the language's name in lower case and a postfix. The prefix "main" stands for the
/// content server of the project settings, and an empty one for the game's own files.
struct PathInfo {
    static constexpr std::string_view main_project_folder = "main";
    static constexpr std::string_view separator = "/";
    /// Follows the platform's name in the name of its folder.
    static constexpr std::string_view postfix_bundles = "Bundles";
    static constexpr std::string_view android_unified = "Android";
    static constexpr std::string_view ios_unified = "iOS";
    static constexpr std::string_view windows_standalone_unified = "StandaloneWindows";
    static constexpr std::string_view osx_standalone_unified = "StandaloneOSX";
    /// The settings' assets version that gives no version folder.
    static constexpr std::uint32_t without_version_folder = std::numeric_limits<std::uint32_t>::max();

    std::string prefix;
    std::string postfix;

    /// A path among the game's own files, or on the content server when it is not unique.
    static PathInfo FromPostfix(std::string postfix, bool unique = true);

    bool IsUnique() const { return prefix != main_project_folder; }
    void SetUnique(bool unique) { prefix = unique ? "" : main_project_folder; }

    /// Nothing for a language that ships inside the game.
    std::optional<std::string> GetRoot(Language lang = Language::None, bool allow_local_lang = true) const;
    bool IsHttps(Language lang = Language::None, bool allow_local_lang = true) const;
    bool IsLocal(Language lang = Language::None, bool allow_local_lang = true) const {
        return !IsHttps(lang, allow_local_lang);
    }

    /// The address of a content bundle, for this platform and the settings' version.
    std::string Path(Language lang = Language::None) const;
    std::string Path(Language lang, std::string_view platform, std::string_view version) const;
    /// A remote address has the version folder; a local one has `local_root` and no version.
    std::string Path(Language lang, std::string_view local_root, std::string_view platform, std::string_view version,
                     bool allow_local_lang = true) const;
    std::string ToString() const { return Path(Language::None, "", "", ""); }

    /// The name of a resource, or the address of a remote file, without platform and version folders.
    std::string PathResource(Language lang, bool allow_local_lang = true, bool force_local = false) const;
    std::string GetRootForResource(Language lang, bool allow_local_lang = true, bool force_local = false) const;

    static std::string GetPlatformFolderName(RuntimePlatform platform = Utils::GetTargetPlatform());
    /// Where the bundles that ship with the game lie.
    static std::string StreamingAssetsFolder();

    bool operator==(const PathInfo&) const = default;
};

}  // namespace nursery
