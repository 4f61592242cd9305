#include "framework/core/settings/quv_settings.h"

#include "engine/content/resources.h"
#include "engine/core/immortal.h"
#include "framework/core/logging/catched_exception.h"
#include "framework/core/startup/awake_static.h"
#include "framework/core/utils/settings_assets.h"

namespace nursery {

namespace {

constexpr char kResourceName[] = "ProjectSettings";
/// Where the file that the resource is made from lies in the game's sources.
constexpr char kAssetPath[] = "content/resources/ProjectSettings.json";

struct LoadedSettings {
    LoadedSettings() {
        Utils::Attempt(kResourceName, [this] {
            if (const auto file = Resources::Load(kResourceName)) {
                data = QuvSettingsData::Parse(*file);
            } else if (auto created = Utils::CreateScriptableAsset<QuvSettingsData>(kAssetPath, true)) {
                data = std::move(*created);
            }
            // When the new record is declined, the defaults stay all the same: the game cannot run without settings.
        });
        AwakeStatic::enabled = data.static_awake_initialization;
    }

    QuvSettingsData data;
};

}  // namespace

QuvSettingsData& QuvSettings::settings() {
    return Immortal<LoadedSettings>().data;
}

}  // namespace nursery
