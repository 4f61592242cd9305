#pragma once

#include <vector>

#include "engine/core/clock.h"
#include "engine/platform/device.h"

namespace nursery {

/// A made-up device for tests and `drive`. It answers what its fields say and records what it is asked to do.
class ScriptedDevice : public Device {
public:
    /// The installed device; throws when that is a real one.
    static ScriptedDevice& Current() { return dynamic_cast<ScriptedDevice&>(Device::Current()); }

    PlatformKind kind = PlatformKind::Desktop;
    /// The wall clock at the first frame. It runs on with the game's unscaled time.
    WallTime launchTime = std::chrono::sys_days(std::chrono::year(2025) / 6 / 2) + std::chrono::hours(10);
    std::chrono::seconds utcOffset{0};
    std::string languageCode = "en";
    bool isOnline = true;
    bool isOnCarrierData = false;
    Rect safeAreaShare{{0, 0}, {1, 1}};

    std::vector<std::string> openedUrls;
    std::vector<std::string> playedMovies;
    std::string clipboard;
    bool isScreenKeptOn = false;
    /// Off while `drive` times the game, so that background work such as decoding a scene's pictures takes as long
    /// as it does on a real device.
    bool mustReplay = true;

    PlatformKind Kind() const override { return kind; }
    bool IsScripted() const override { return mustReplay; }
    WallTime Now() const override {
        return launchTime +
               std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(Time::UnscaledNow()));
    }
    std::chrono::seconds UtcOffset() const override { return utcOffset; }
    std::string LanguageCode() const override { return languageCode; }
    bool IsOnline() const override { return isOnline; }
    bool IsOnCarrierData() const override { return isOnCarrierData; }
    MachineInfo Machine() const override { return {.system = "Scripted"}; }
    bool IsScreenKeptOn() const override { return isScreenKeptOn; }
    Rect SafeAreaShare() const override { return safeAreaShare; }

    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void CopyToClipboard(const std::string& text) override { clipboard = text; }
    void SetKeepScreenOn(bool isKeptOn) override { isScreenKeptOn = isKeptOn; }
    void PlayMovie(const std::string& path) override { playedMovies.push_back(path); }
};

}  // namespace nursery
