#pragma once

#include "framework/core/settings/quv_settings_data.h"

namespace nursery {

class QuvSettings {
public:
    /// Loaded at first use, which also sets the start-up switch. Without the file, the defaults hold.
    static QuvSettingsData& settings();

    static bool AllowedAssetBundles() { return settings().asset_bundle_storage_enabled; }

    /// Set from the developer menu.
    static inline bool isUnlockedProgress = false;
};

}  // namespace nursery
