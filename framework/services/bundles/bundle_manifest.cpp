/*
 * Reads the manifest's JSON into a list of name and version pairs, and answers queries from that
 * list.
 */
#include "framework/services/bundles/bundle_manifest.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace nursery {

std::optional<BundleManifest> BundleManifest::Parse(std::string_view json) {
    // With exceptions off, malformed text gives a discarded value, which is not an array, so the
    // next check covers bad syntax too.
    const auto list = nlohmann::json::parse(json, nullptr, false);
    if (!list.is_array()) return std::nullopt;
    BundleManifest manifest;
    for (const auto& entry : list) {
        // One bad entry rejects the whole manifest; an empty list is valid and gives a manifest
        // without bundles.
        if (!entry.is_object() || !entry.contains("name") || !entry.contains("hash")) return std::nullopt;
        const auto& name = entry["name"];
        const auto& hashText = entry["hash"];
        if (!name.is_string() || !hashText.is_string()) return std::nullopt;
        const auto hash = Hash128::Parse(hashText.get<std::string>());
        if (!hash) return std::nullopt;
        manifest._bundles.emplace_back(name.get<std::string>(), *hash);
    }
    return manifest;
}

std::vector<std::string> BundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    names.reserve(_bundles.size());
    for (const auto& [name, hash] : _bundles) names.push_back(name);
    return names;
}

std::optional<Hash128> BundleManifest::GetAssetBundleHash(std::string_view name) const {
    // The search is linear and exact, and a name listed twice gives its first hash.
    const auto found =
        std::find_if(_bundles.begin(), _bundles.end(), [&](const auto& bundle) { return bundle.first == name; });
    if (found == _bundles.end()) return std::nullopt;
    return found->second;
}

}  // namespace nursery
