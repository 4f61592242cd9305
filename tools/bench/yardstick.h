#pragma once

namespace nursery::bench {

/// Runs the bare loop alone, at the game's usual window size, as the yardstick for `tools/bench/measure`. It prints
/// "first picture" as soon as its first frame is drawn, then draws for that long and prints one line of JSON:
/// `frame_ms` (`median`, `p99`) and `rss_mib`.
void RunYardstick(float seconds);

}  // namespace nursery::bench
