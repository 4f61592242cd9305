#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace nursery {

/// Adjusts its camera's size, once, to a screen of another shape than the scene was designed for.
///
/// Set the camera's size to the design's first: a camera without one already fits the whole frame by itself. Add this
/// before anything that reads the view on waking, and give a camera no second fitter.
class SmartAspectRatio final : public Component {
public:
    struct Aspect {
        int x = 0;
        int y = 0;
        /// 2 keeps the design's width in view, 0 its height, and 1 goes halfway.
        float type = 0;
    };

    int defaultAspectX = 16;
    int defaultAspectY = 9;
    /// From the longest shape down. The first that is no longer than the screen counts.
    std::vector<Aspect> aspects = {{13, 6, 1},  {37, 18, 1}, {18, 9, 1}, {16, 9, 0},
                                   {17, 10, 2}, {16, 10, 2}, {3, 2, 1},  {4, 3, 1}};

    static float SizeForAspect(float size, float aspect, float fraction, float defaultAspect);

private:
    void Wake() override;

    float TypeFor(float ratio) const;
};

}  // namespace nursery
