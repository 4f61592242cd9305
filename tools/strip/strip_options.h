#pragma once

#include <string>
#include <vector>

namespace nursery {

struct StripOptions {
    std::string rig;
    std::vector<std::string> clips;  ///< Names or wildcard patterns. None: the setup pose.
    std::vector<std::string> skins;  ///< Likewise. None: the default.
    int frames = 8;
    int columns = 8;
    int cellWidth = 230;
    std::vector<float> view;  ///< Left, top, right and bottom, as in the SVG. Empty: all that the frames show.
};

}  // namespace nursery
