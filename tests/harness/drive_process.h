#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace nursery {

struct ProcessResult {
    /// -1 when it was killed by a signal.
    int exitCode = -1;
    std::string output;
    std::string log;

    std::vector<std::string> Lines() const;
};

/// Runs a program with the given standard input, and waits for it.
ProcessResult RunProgram(const std::vector<std::string>& command, const std::string& input = "");

/// Runs `drive` on a script in a process of its own: the way to test what a restart keeps.
ProcessResult RunDrive(std::vector<std::string> options, const std::string& script);

/// Runs `drive` on a script and kills it with SIGKILL, as a flat battery or the system would: `delay` after its output
/// first holds `awaited`, or after it starts when that is empty. The output holds the answers it gave until then.
ProcessResult KillDrive(std::vector<std::string> options, const std::string& script, std::string_view awaited,
                        std::chrono::microseconds delay);

/// Plays the script, which ends with "state" and "quit", on the saved game in `data`, in the older generation or the
/// newer. Answers that of "state"; a failure to quit is a test failure.
std::string PlaySavedGame(const std::string& data, bool isOlder, const std::string& script);

}  // namespace nursery
