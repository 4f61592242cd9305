#pragma once

#include <string>
#include <vector>

namespace nursery {

/// The interface as a whole.
class Ui {
public:
    /// For the frame loop, once cameras have moved: fits the canvases and arranges the layout groups. Call it yourself
    /// to read, in the same frame, the places of elements that you have just added.
    static void LayOut();

    /// The texts that can be seen now, without their tags, from the bottom up.
    static std::vector<std::string> VisibleTexts();
};

}  // namespace nursery
