/*
 * Hands the settings' movie path to the current device, and does nothing when the path is empty.
 */
#include "framework/core/startup/splash_movie.h"

#include "engine/platform/device.h"
#include "framework/core/settings/quv_settings.h"

namespace nursery {

void SplashMovie::Play() {
    const std::string& path = QuvSettings::settings().splash_video_path;
    if (!path.empty()) Device::Current().PlayMovie(path);
}

}  // namespace nursery
