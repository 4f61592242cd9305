#pragma once

#include <vector>

#include "engine/core/math.h"

namespace nursery::bench {

/// The yardstick: the workload in the fewest GL calls, with the simplest shader and none of the engine.
class BareLoop {
public:
    /// `halfView` is half of what the window shows, in world units.
    explicit BareLoop(Vec2 halfView);

    void DrawFrame(int frame);

private:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    void AddQuad(Vec2 center, Vec2 size, float left, float right);
    void Flush(unsigned texture);

    Vec2 _halfView;
    unsigned _program;
    unsigned _backdrop;
    unsigned _balls;
    std::vector<Corner> _corners;
};

}  // namespace nursery::bench
