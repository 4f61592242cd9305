#pragma once

#include <string>
#include <vector>

namespace nursery {

/// The levels of picture quality that a menu may offer. The renderer has just one.
struct QualitySettings {
    /// From the lowest up; never empty.
    static inline std::vector<std::string> names{"High"};
    static inline int level = 0;
};

}  // namespace nursery
