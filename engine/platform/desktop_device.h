#pragma once

#include "engine/platform/device.h"

namespace nursery {

/// The real machine.
class DesktopDevice final : public Device {
public:
    /// The user's own folder for this game's data, made if need be. Throws when there is none to be had.
    static std::string UserDataFolder();

    PlatformKind Kind() const override { return PlatformKind::Desktop; }
    bool IsScripted() const override { return false; }
    WallTime Now() const override { return std::chrono::system_clock::now(); }
    std::chrono::seconds UtcOffset() const override;
    std::string LanguageCode() const override;
    bool IsOnline() const override;
    bool IsOnCarrierData() const override { return false; }
    MachineInfo Machine() const override;
    bool IsScreenKeptOn() const override;
    Rect SafeAreaShare() const override { return {{0, 0}, {1, 1}}; }

    void OpenUrl(const std::string& url) override;
    void CopyToClipboard(const std::string& text) override;
    void SetKeepScreenOn(bool isKeptOn) override;
    void PlayMovie(const std::string& path) override;
};

}  // namespace nursery
