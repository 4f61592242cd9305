#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "engine/storage/files.h"
#include "engine/storage/temporary_folder.h"
#include "framework/core/settings/path_info.h"
#include "framework/core/settings/quv_settings.h"
#include "framework/services/bundles/bundles_manager.h"
#include "tests/support/https_server.h"
#include "tests/support/tones.h"
#include "tools/pack/bundle_packer.h"

namespace nursery {

/// A bundle server on loopback with the game's own sounds, packed by the packing tool, and the game set to use it.
/// One English voice is a tone instead, so that a test can tell the served bundle from the shipped sounds.
class BundleServer : public testing::Test {
public:
    static constexpr char kVoice[] = "hp-135";
    static constexpr std::uint32_t kVersion = 3;
    static constexpr char kLanguageBundle[] = "english.locale";

    BundleServer() : BundleServer(HttpsServer::Certificate::Trusted) {}

    explicit BundleServer(HttpsServer::Certificate certificate) : server(certificate) {
        auto& settings = QuvSettings::settings();
        settings.asset_bundle_storage_enabled = true;
        settings.global_bundle_storage_path = server.Url("/");
        settings.custom_global_assets_version = kVersion;
        settings.asset_bundle_request_timeout = 1;
        BundlesManager::settings()->manifest_state = ManifestLogic::CheckAll;
        Pack();
        for (const auto& file : std::filesystem::directory_iterator(packed.Path())) {
            server.Serve(Address(file.path().filename().string()), ReadFile(file.path()).value());
        }
    }

    static std::string Platform() { return PathInfo::GetPlatformFolderName(); }
    static std::string Address(const std::string& bundle) {
        return "/" + Platform() + "/" + std::to_string(kVersion) + "/" + bundle;
    }
    static std::filesystem::path Sounds() {
        return std::filesystem::path(NURSERY_SOURCE_DIR) / "content/resources/Sounds";
    }

    std::string Bundle(const std::string& name) const { return ReadFile(packed.Path() / name).value(); }
    static std::string ShippedVoice(const std::string& language) {
        return ReadFile(Sounds() / "MultiLanguage" / language / (std::string(kVoice) + ".ogg")).value();
    }

    HttpsServer server;
    const std::string tone = EncodeTone(0.5f, 700);

private:
    void Pack() const;

    TemporaryFolder sources;
    TemporaryFolder packed;
};

}  // namespace nursery
