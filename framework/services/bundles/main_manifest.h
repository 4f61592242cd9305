#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/loadables/i_loadable.h"
#include "framework/core/localization/language.h"
#include "framework/services/bundles/load_manifest_bundle.h"

namespace nursery {

/// The bundle that lists all others with their versions. It is fetched once a run, and fetched afresh every
/// `update_manifest_delay` days while online: a new cache version then gives it a new hash.
class MainManifest {
public:
    static constexpr char timeCheckManifestPref[] = "MainManifestLastTime";
    static constexpr char lastManifestCachePref[] = "MainManifestCacheVersion";
    /// Cache versions go round from 1 to this.
    static constexpr int kCacheVersions = 15;

    enum class State : std::uint8_t { Empty, Unloaded, Loaded, NotFound };

    /// Hands on the current manifest; no caller needs it yet.
    struct CallResult {
        LoadManifestBundle::Completed result_call;
        void Call() const;
    };

    static State GetState();
    static ManifestPtr instance();
    /// Calls back once, with the manifest or null. Answers the running download, or null when none is needed.
    static LoadablePtr GetManifest(LoadManifestBundle::Completed result_call, bool force_up_version = false);
    static void Unload();
    static bool IsEnabledManifestLogic();
    /// The languages that have sound bundles on the server, after those kept inside the game; null without a
    /// manifest. The names that are no language go to `not_localized_result`.
    static std::optional<std::vector<Language>> GetAvailableInManifes(const ManifestPtr& manifest,
                                                                      std::vector<std::string>* not_localized_result);
    static void UpdateAvailableLanguagesList(ManifestPtr manifest);
    static void BufferManifest(ManifestPtr manifest);
    /// The version hash of the manifest for a cache version.
    static Hash128 HashOf(int cacheVersion);
};

}  // namespace nursery
