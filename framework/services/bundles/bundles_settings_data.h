#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/utils/enum_names.h"

namespace nursery {

class ManagedBundle;

/// What the main manifest is used for, as flags.
enum class ManifestLogic { Disabled = 1, CheckLanguages = 2, CheckHashVersion = 4, CheckAll = 6 };
NURSERY_ENUM_NAMES(ManifestLogic, Disabled, CheckLanguages, CheckHashVersion, CheckAll)

namespace BundleManifestStateExtension {

/// Whether every flag of `valid` is set in `current`.
constexpr bool HasState(ManifestLogic current, ManifestLogic valid) {
    return (static_cast<int>(current) & static_cast<int>(valid)) == static_cast<int>(valid);
}

}  // namespace BundleManifestStateExtension

/// The configured content bundles: the resource "AssetBundlesSettings", a JSON object with any of these fields.
/// `bundles` is a list of objects with the fields of `ManagedBundle`; the first two are the language sounds and
/// the shared sounds.
struct BundlesSettingsData {
    /// What cannot be understood is a logged error and keeps its default.
    static BundlesSettingsData Parse(std::string_view json);

    BundlesSettingsData();

    ManifestLogic manifest_state = ManifestLogic::Disabled;
    /// In days; 0 or less fetches the manifest afresh at every start.
    int update_manifest_delay = 7;
    /// Switches the AssetBundles log channel.
    bool debug_mode = false;
    /// Whether the manifest and the sound bundles wait for the network.
    bool wait_network_for_sounds = false;
    /// Replaces the server's root once a request has failed. Used only where the result is HTTPS too.
    std::string global_bundle_storage_alernativePath;
    std::vector<std::shared_ptr<ManagedBundle>> bundles;
};

}  // namespace nursery
