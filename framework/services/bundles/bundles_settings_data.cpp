/*
 * Builds the bundle settings from JSON on top of built-in defaults. Parse starts from a default
 * object and Read overwrites one field at a time, so a missing or bad value costs only that field.
 * ParseBundle does the same for each bundle in the list.
 */
#include "framework/services/bundles/bundles_settings_data.h"

#include <nlohmann/json.hpp>

#include "framework/core/logging/quv_debug.h"
#include "framework/services/bundles/managed_bundle.h"

namespace nursery {

namespace {

using Json = nlohmann::json;

std::shared_ptr<ManagedBundle> StandardBundle(std::string postfix, bool localized) {
    auto bundle = std::make_shared<ManagedBundle>();
    bundle->path = PathInfo::FromPostfix(std::move(postfix), false);
    bundle->localized = localized;
    return bundle;
}

template <class T>
void Read(const Json& object, const char* name, T& field) {
    if (!object.contains(name)) return;
    try {
        const Json& value = object[name];
        if constexpr (std::same_as<T, ManifestLogic>) {
            // A value that is not a string is looked up by its JSON text, 6 as "6"; an empty
            // result makes value() throw, and the catch below keeps the default.
            field = ParseEnum<ManifestLogic>(value.is_string() ? value.get<std::string>() : value.dump()).value();
        } else if constexpr (std::same_as<T, PathInfo>) {
            field = {value.value("prefix", ""), value.value("postfix", "")};
        } else {
            field = value.get<T>();
        }
    } catch (const std::exception&) {
        kAssetBundlesLog.Error("AssetBundlesSettings: the value of {} is not understood; its default is used", name);
    }
}

std::shared_ptr<ManagedBundle> ParseBundle(const Json& object) {
    auto bundle = std::make_shared<ManagedBundle>();
    if (!object.is_object()) {
        kAssetBundlesLog.Error("AssetBundlesSettings: a bundle is not an object");
        // The default bundle still takes its place in the list, so the positions of the bundles
        // after it do not shift.
        return bundle;
    }
// The member's own name is the JSON key, so renaming a member changes the file format.
#define READ(field) Read(object, #field, bundle->field)
    READ(path);
    READ(versionFolder);
    READ(allowRestartAfterErrorAttemts);
    READ(dependentScenesArray);
    READ(dependentAllScenes);
    READ(localized);
    READ(awakePrepare);
    READ(unloadOnOtherScenes);
#undef READ
    return bundle;
}

}  // namespace

// The order counts: BundlesManager addresses the localized bundle as 0 and the shared one as 1.
BundlesSettingsData::BundlesSettingsData()
    : bundles{StandardBundle(".locale", true), StandardBundle("nonlanguage.locale", false)} {}

BundlesSettingsData BundlesSettingsData::Parse(std::string_view json) {
    BundlesSettingsData data;
    const Json file = Json::parse(json, nullptr, false);
    if (!file.is_object()) {
        kAssetBundlesLog.Error("AssetBundlesSettings is not a JSON object; the defaults are used");
        return data;
    }
#define READ(field) Read(file, #field, data.field)
    READ(manifest_state);
    READ(update_manifest_delay);
    READ(debug_mode);
    READ(wait_network_for_sounds);
    READ(global_bundle_storage_alernativePath);
#undef READ
    if (file.contains("bundles") && file["bundles"].is_array()) {
        // A list in the file replaces the two standard bundles, and an empty one leaves none;
        // without a list they stay.
        data.bundles.clear();
        for (const Json& bundle : file["bundles"]) data.bundles.push_back(ParseBundle(bundle));
    }
    return data;
}

}  // namespace nursery
