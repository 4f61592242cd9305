#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "tools/strip/strip_options.h"

namespace nursery {

/// One frame of the picture.
struct Shot {
    std::string skin;
    std::string clip;  ///< Empty: the setup pose.
    float time = 0;
    std::string label;
    IVec2 cell{0};  ///< Column and row.

    void Stage(Skeleton& skeleton) const;
};

/// A strip for each clip in each skin, laid out in rows. Throws when a name or pattern matches nothing.
std::vector<Shot> PlanShots(const Skeleton& skeleton, const StripOptions& options);

}  // namespace nursery
