#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace nursery {

enum class PlatformKind { Desktop, Phone };
enum class Reachability { NotReachable, CarrierData, LocalNetwork };

/// For a tester's eyes. What the system does not tell is 0.
struct MachineInfo {
    std::string system;
    int processors = 0;
    int megahertz = 0;
    int memoryMegabytes = 0;
    int graphicsMegabytes = 0;
};

/// Everything that the game learns from, or asks of, the machine it runs on. Until another is installed it is a
/// `ScriptedDevice`, so tests never depend on the real one.
class Device {
public:
    using WallTime = std::chrono::system_clock::time_point;

    static Device& Current();
    static void Install(std::unique_ptr<Device> device);

    virtual ~Device() = default;

    virtual PlatformKind Kind() const = 0;
    bool IsMobile() const { return Kind() == PlatformKind::Phone; }
    /// True when a run must replay exactly: background work then takes a fixed number of frames.
    virtual bool IsScripted() const = 0;

    virtual WallTime Now() const = 0;
    /// Local time minus UTC.
    virtual std::chrono::seconds UtcOffset() const = 0;
    /// A two-letter code such as "en" or "ru".
    virtual std::string LanguageCode() const = 0;
    virtual bool IsOnline() const = 0;
    virtual bool IsOnCarrierData() const = 0;
    Reachability NetworkReachability() const {
        if (!IsOnline()) return Reachability::NotReachable;
        return IsOnCarrierData() ? Reachability::CarrierData : Reachability::LocalNetwork;
    }
    virtual MachineInfo Machine() const = 0;
    virtual bool IsScreenKeptOn() const = 0;
    /// The uncovered part of the screen, as shares of it from the bottom left.
    virtual Rect SafeAreaShare() const = 0;

    virtual void OpenUrl(const std::string& url) = 0;
    virtual void CopyToClipboard(const std::string& text) = 0;
    virtual void SetKeepScreenOn(bool isKeptOn) = 0;
    virtual void PlayMovie(const std::string& path) = 0;
};

}  // namespace nursery
