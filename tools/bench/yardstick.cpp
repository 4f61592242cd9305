#include "tools/bench/yardstick.h"

#include <fmt/core.h>

#include <fstream>
#include <string>

#include "engine/platform/offscreen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "tools/bench/bare_loop.h"
#include "tools/bench/timing.h"

namespace nursery::bench {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;
constexpr double kKibPerMib = 1024;

/// What the process holds in memory now, as the kernel counts it.
double ResidentMib() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word != "VmRSS:") continue;
        double kib = 0;
        status >> kib;
        return kib / kKibPerMib;
    }
    return 0;
}

}  // namespace

void RunYardstick(float seconds) {
    UseOffscreenSurface();
    // The engine's cameras show this much of the world at 16:9, so both sides draw the same pixels.
    BareLoop bare(Camera::kFrame / 2.0f);
    bare.DrawFrame(0);
    fmt::print("first picture\n");
    std::fflush(stdout);

    std::vector<double> times(std::max(1, int(seconds / kFrameSeconds)));
    for (int frame = 0; frame < int(times.size()); ++frame) {
        times[frame] = Milliseconds([&] { bare.DrawFrame(frame + 1); });
    }
    fmt::print(R"({{"frame_ms":{{"median":{:.3f},"p99":{:.3f}}},"rss_mib":{:.1f}}})"
               "\n",
               Median(times), Percentile(times, 99), ResidentMib());
}

}  // namespace nursery::bench
