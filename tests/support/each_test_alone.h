#pragma once

#include <optional>
#include <string>
#include <vector>

namespace nursery {

/// Set in the environment of the processes that run one test each, and of the one that lists them.
inline constexpr char kEachTestAloneVariable[] = "NURSERY_TEST_ALONE";

/// The game keeps process-wide state (its records, services, clocks and registries), so a test could pass or fail by
/// what ran before it in the same process. Run directly, a test program therefore runs each chosen test in a process
/// of its own, as CTest does, in order or shuffled and as often as the test flags say, and gives the exit status.
/// Gives nothing when this process is to run its tests itself: it is one of those processes, it is only to list them,
/// or at most one is chosen. Call it once Google Test has read its flags, which it takes out of the arguments: it
/// needs those given.
std::optional<int> RunEachTestAlone(const std::vector<std::string>& given);

}  // namespace nursery
