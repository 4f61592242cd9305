/*
 * Reads the project settings from JSON into a record that starts with its defaults. Each field is
 * read on its own by Read, which picks a Convert by the field's type, so one bad value costs only
 * that field. The version methods then interpret the two special values of the assets version.
 */
#include "framework/core/settings/quv_settings_data.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "framework/core/settings/const_settings.h"

namespace nursery {

namespace {

using Json = nlohmann::json;

// The second argument is there for its type alone: it makes a list field choose the overload
// below.
template <class T>
T Convert(const Json& json, const T& /*shape*/) {
    if constexpr (NamedEnum<T>) {
        // value() throws for a name that ParseEnum does not know, and Read then keeps the default.
        return ParseEnum<T>(json.is_string() ? json.get<std::string>() : json.dump()).value();
    } else if constexpr (std::same_as<T, PathInfo>) {
        // A member left out becomes empty here; it does not keep what the field's default had.
        return {json.value("prefix", ""), json.value("postfix", "")};
    } else if constexpr (std::same_as<T, AudioGroupSettings>) {
        return {json.value("isMusicLike", false), json.value("isSoloGroup", false),
                json.value("volume_multiplier", 1.0f)};
    } else {
        return json.get<T>();
    }
}

template <class T>
std::vector<T> Convert(const Json& json, const std::vector<T>& /*shape*/) {
    std::vector<T> list;
    // get_ref throws if this is not an array. One bad item also throws, so the whole list is
    // refused and the default list stays.
    for (const Json& item : json.get_ref<const Json::array_t&>()) list.push_back(Convert(item, T{}));
    return list;
}

/// The messages never quote the file, because it holds the access code.
template <class T>
void Read(const Json& file, const char* name, T& field) {
    try {
        // A missing name keeps the default without a message. The field is assigned only after the
        // conversion has succeeded, so it is never half written.
        if (file.contains(name)) field = Convert(file[name], field);
    } catch (const std::exception&) {
        Log::Error("ProjectSettings: the value of {} is not understood; its default is used", name);
    }
}

}  // namespace

QuvSettingsData QuvSettingsData::Parse(std::string_view json) {
    QuvSettingsData data;
    // With `false` a syntax error gives a discarded value instead of an exception. That is no
    // object and contains no names, so the reads below change nothing.
    const Json file = Json::parse(json, nullptr, false);
    if (!file.is_object()) Log::Error("ProjectSettings is not a JSON object; the defaults are used");
// The field's name is also its name in the file, so renaming a field changes the format.
#define READ(field) Read(file, #field, data.field)
    READ(application_identifier);
    READ(android_policy_url);
    READ(ios_policy_url);
    READ(android_terms_url);
    READ(ios_terms_url);
    READ(android_market_url);
    READ(ios_market_url);
    READ(ios_dynamic_link_url);
    READ(android_store_url);
    READ(ios_lookup_url);
    READ(ios_app_page_url);
    READ(ios_developer_url);
    READ(click_btn_sound);
    READ(audio_controller_debug);
    READ(audio_groups);
    READ(scene_loader_debug);
    READ(transition_duration);
    READ(first_scene_name);
    READ(splash_video_path);
    READ(transition_method);
    READ(available_languages);
    READ(localized_local_storage);
    READ(locale_text_format);
    READ(localized_text_path);
    READ(asset_bundle_storage_enabled);
    READ(global_bundle_storage_path);
    READ(custom_global_assets_version);
    READ(asset_bundle_request_timeout);
    READ(minimum_ads);
    READ(interstitial_ad_startup_delay);
    READ(static_awake_initialization);
    READ(hidden_menu_access_code);
#undef READ
    return data;
}

std::uint32_t QuvSettingsData::global_assets_version() const {
    // The largest value means no folder, but callers still need a number, so they get 1.
    if (custom_global_assets_version == PathInfo::without_version_folder) return 1;
    // With 0 and a game version of "1.2.3" this gives 123.
    return custom_global_assets_version == 0 ? ConstSettings::GetVersionNumber() : custom_global_assets_version;
}

std::string QuvSettingsData::global_assets_version_folder() const {
    return custom_global_assets_version == PathInfo::without_version_folder ? ""
                                                                            : std::to_string(global_assets_version());
}

}  // namespace nursery
