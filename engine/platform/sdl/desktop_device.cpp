/*
 * Answers for the real machine through SDL, the C library and Linux's own interfaces, asking
 * afresh at each call. A query that fails falls back to a plain value, and a refused request is
 * logged; UserDataFolder throws instead, since there is no folder to fall back to.
 */
#include "engine/platform/desktop_device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <ctime>
#include <fstream>

#include "engine/core/log.h"

namespace nursery {
namespace {

// SDL allocates these results itself, so they must go back through SDL_free and not delete.
template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

}  // namespace

std::string DesktopDevice::UserDataFolder() {
    const SdlOwned<char> folder(SDL_GetPrefPath("", "tibas-nursery"), &SDL_free);
    if (!folder)
        throw std::runtime_error(fmt::format("No folder to save in ({}); name one with --data", SDL_GetError()));
    return folder.get();
}

std::chrono::seconds DesktopDevice::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC with daylight saving included, so 7200 where local time is two hours
    // ahead.
    return std::chrono::seconds(local.tm_gmtoff);
}

std::string DesktopDevice::LanguageCode() const {
    const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), &SDL_free);
    // SDL ends the list with an entry whose language is null, so an empty list gives "en" too.
    return locales && locales->language ? locales->language : "en";
}

bool DesktopDevice::IsOnline() const {
    // Looks at the machine's own interfaces, so that asking sends nothing anywhere.
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    // Owns the list from here on, which also frees it when the loop returns early.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, &freeifaddrs);
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        // A running interface other than loopback is enough; whether the internet can be reached
        // through it is not tested.
        if ((each->ifa_flags & IFF_RUNNING) != 0 && (each->ifa_flags & IFF_LOOPBACK) == 0) return true;
    }
    return false;
}

MachineInfo DesktopDevice::Machine() const {
    // Stays 0, meaning unknown, when the file cannot be opened. The file counts in kHz, so 3600000
    // becomes 3600 MHz.
    int kilohertz = 0;
    std::ifstream("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq") >> kilohertz;
    return {.system = SDL_GetPlatform(),
            .processors = SDL_GetCPUCount(),
            .megahertz = kilohertz / 1000,
            .memoryMegabytes = SDL_GetSystemRAM()};
}

bool DesktopDevice::IsScreenKeptOn() const {
    return SDL_IsScreenSaverEnabled() == SDL_FALSE;
}

void DesktopDevice::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

void DesktopDevice::CopyToClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
}

void DesktopDevice::SetKeepScreenOn(bool isKeptOn) {
    isKeptOn ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void DesktopDevice::PlayMovie(const std::string& path) {
    Log::Info("The desktop plays no movies: skipping {}", path);
}

}  // namespace nursery
