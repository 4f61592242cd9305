#pragma once

#include <vector>

namespace nursery::hub {

/// The tasks that may be given, 1 to 6 in order, less those in `taken`. Waking is never drawn: only a sleeping baby
/// is given that.
std::vector<int> TasksNotIn(const std::vector<int>& taken);

}  // namespace nursery::hub
