#include "framework/core/settings/quv_settings.h"

#include "engine/content/resources.h"
#include "engine/core/immortal.h"
#include "framework/core/logging/catched_exception.h"
#include "framework/core/startup/awake_static.h"

namespace nursery {

namespace {

constexpr char kResourceName[] = "ProjectSettings";

struct LoadedSettings {
    LoadedSettings() {
        Utils::Attempt(kResourceName, [this] {
            if (const auto file = Resources::Load(kResourceName)) data = QuvSettingsData::Parse(*file);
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
