#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/core/logging/catched_exception.h"
#include "framework/core/utils/editor_bridge.h"

namespace nursery::Utils {

namespace detail {

/// The kinds of settings record that can be asked for by name, as a `T`: each name makes a new record of its kind.
template <class T>
std::map<std::string, std::function<std::unique_ptr<T>()>, std::less<>>& ScriptableTypes() {
    static std::map<std::string, std::function<std::unique_ptr<T>()>, std::less<>> types;
    return types;
}

}  // namespace detail

/// Lets `CreateScriptableAssetWithType<T>` make a `Kind` when asked for `fullTypeName` ("nursery::" and its name).
template <class T, class Kind>
void RegisterScriptableType(std::string fullTypeName) {
    static_assert(std::is_base_of_v<T, Kind>, "a record asked for as a T must be a T");
    static_assert(std::is_same_v<T, Kind> || std::has_virtual_destructor_v<T>, "a T must be able to delete a Kind");
    detail::ScriptableTypes<T>()[std::move(fullTypeName)] = [] { return std::make_unique<Kind>(); };
}

/// A settings record of its defaults, to stand in for one that could not be read. With `askCreateAsset`, a file
/// already at `path` is not to be replaced without the developer's word: the question is asked and, declined, none
/// comes back. The new record is saved at `path`; a player saves nothing, and declines.
template <class T>
std::unique_ptr<T> CreateScriptableAsset(const std::string& path, bool askCreateAsset = false) {
    std::error_code unknown;
    if (askCreateAsset && std::filesystem::exists(path, unknown) &&
        !EditorBridge::DisplayDialog("Confirm creation of the settings asset",
                                     "Failed to read current settings. You can create default settings or try again "
                                     "later. Path: " +
                                         path,
                                     "Create", "Cancel")) {
        return nullptr;
    }
    auto asset = std::make_unique<T>();
    EditorBridge::SaveAsset(*asset, path);
    return asset;
}

/// A new record of the kind registered under `fullTypeName`, saved at `path`. A name that nobody registered for
/// `T`, or a kind that fails to be made, gives a plain new `T`.
template <class T>
std::unique_ptr<T> CreateScriptableAssetWithType(const std::string& path, std::string_view fullTypeName) {
    const auto& types = detail::ScriptableTypes<T>();
    const auto kind = types.find(fullTypeName);
    if (kind == types.end()) return std::make_unique<T>();
    try {
        auto asset = kind->second();
        EditorBridge::SaveAsset(*asset, path);
        return asset;
    } catch (const std::exception& e) {
        LogException(e, "CreateScriptableAsset");
        return std::make_unique<T>();
    }
}

/// The same, for a kind of the game's own code, named without its namespace.
template <class T>
std::unique_ptr<T> CreateScriptableAsset(const std::string& path, std::string_view typeName) {
    return CreateScriptableAssetWithType<T>(path, "nursery::" + std::string(typeName));
}

template <class T>
std::unique_ptr<T> CreateScriptableAsset(const std::string& path, const char* typeName) {
    return CreateScriptableAsset<T>(path, std::string_view(typeName));
}

template <class T>
[[deprecated("a player has no script links to mend")]] T* TryReplaceScriptLinkInAsset(std::string_view path,
                                                                                      std::string_view scriptInfo) {
    return EditorBridge::TryReplaceScriptLinkInAsset<T>(path, scriptInfo);
}

}  // namespace nursery::Utils
