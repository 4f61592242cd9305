#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "tools/fuzz/targets.h"

namespace nursery::fuzz {

struct Session {
    std::uint32_t seed = 1;
    /// It stops after this many inputs, or at the deadline, whichever comes first.
    long runs = 1000;
    std::optional<std::chrono::steady_clock::time_point> deadline;
    /// Where an input that found a fault is kept; nowhere when empty.
    std::filesystem::path found;
};

/// Why reading the input went otherwise than it should; nothing when it went well.
std::optional<std::string> FaultIn(const Target& target, const std::string& input);

/// Feeds the target damaged copies of its examples. Answers the number of faults, each told on standard output with
/// what replays it. A crash or a hang is told too, before the process ends, and its input kept in `found` as
/// crash-PID.
int Fuzz(const Target& target, const Session& session);

/// Reads each file of the folder with the target: the faults found before, kept so that they stay mended.
int Replay(const Target& target, const std::filesystem::path& folder);

}  // namespace nursery::fuzz
