#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/ads/ad_type_flags.h"
#include "framework/core/localization/language.h"
#include "framework/core/localization/text_format.h"
#include "framework/core/settings/audio_group_settings.h"
#include "framework/core/settings/path_info.h"

namespace nursery {

/// `Default` takes the settings' method, and `None` switches without a fade.
enum class TransitionMethod { Default, Tween, None };
NURSERY_ENUM_NAMES(TransitionMethod, Default, Tween, None)

/// Everything that configures the framework. The resource "ProjectSettings" is a JSON object with any of these
/// fields; enumerations are written by name.
struct QuvSettingsData {
    /// What cannot be understood is a logged error and keeps its default.
    static QuvSettingsData Parse(std::string_view json);

    std::uint32_t global_assets_version() const;
    std::string global_assets_version_folder() const;

    // Links and stores. Whatever is empty is not offered.
    std::string application_identifier = "org.tibasnursery.game";
    std::string android_policy_url;
    std::string ios_policy_url;
    std::string android_terms_url;
    std::string ios_terms_url;
    /// The beginnings of a store's address of an app, such as "market://details?id=".
    std::string android_market_url;
    std::string ios_market_url;
    /// The host of links that tell the iPhone's store where a visitor came from.
    std::string ios_dynamic_link_url;
    /// The stores' web sites, each ending where a path or an id goes on.
    std::string android_store_url;
    std::string ios_lookup_url;
    std::string ios_app_page_url;
    std::string ios_developer_url;

    // Sound.
    std::string click_btn_sound = "Button - Click";
    bool audio_controller_debug = false;
    /// Effects, voices and music.
    std::vector<AudioGroupSettings> audio_groups = {{false, false, 0.8f}, {false, false, 1.0f}, {true, true, 0.3f}};

    // Scenes.
    bool scene_loader_debug = false;
    float transition_duration = 0.5f;
    std::string first_scene_name = "MainMenu";
    std::string splash_video_path;
    TransitionMethod transition_method = TransitionMethod::Tween;

    // Languages.
    std::vector<Language> available_languages = {Language::English, Language::Russian};
    /// Those whose content ships inside the game although there is a content server.
    std::vector<Language> localized_local_storage;
    TextFormat locale_text_format = TextFormat::none;
    PathInfo localized_text_path{.prefix = "LanguageText/Text"};

    // Content bundles.
    bool asset_bundle_storage_enabled = false;
    /// Ends with a slash.
    std::string global_bundle_storage_path;
    /// 0 stands for the game's own version.
    std::uint32_t custom_global_assets_version = PathInfo::without_version_folder;
    /// In seconds.
    int asset_bundle_request_timeout = 30;

    // Ads.
    AdTypeFlags minimum_ads = AdTypeFlags::None;
    bool interstitial_ad_startup_delay = true;

    /// The start-up switch.
    bool static_awake_initialization = true;
    /// Opens the developer menu; while it is empty nothing does. Never log it.
    std::string hidden_menu_access_code;
};

}  // namespace nursery
