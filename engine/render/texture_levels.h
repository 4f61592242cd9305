#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/render/gl/texture_name.h"
#include "engine/render/pixels.h"

namespace nursery {

/// A picture decoded for the GPU, the picture first and then each halving down to one pixel, and how far it has
/// been sent. Needs the GL context for all but its making.
struct LevelsToSend {
    std::vector<Pixels> levels;  ///< Emptied once all are sent.
    /// Where the sending has got to: the level and, in it, the first row not yet sent.
    std::size_t level = 0;
    int row = 0;

    /// Gives up the halvings where this GL takes none, and makes room for the rest in `name`. Tells whether it kept
    /// any halvings.
    bool Reserve(gl::TextureName& name);
    /// Sends the next band of rows to `name`, which has room for them.
    void SendBand(gl::TextureName& name);
    /// Sends bands until all are sent or `deadline` has passed, at least one if any are left, so that a load always
    /// moves on. Tells whether all are sent.
    bool SendUntil(gl::TextureName& name, std::chrono::steady_clock::time_point deadline);
    bool IsSent() const { return levels.empty(); }
};

/// The pixels of `source`, checked to be `width` x `height`, keeping `detail` of them each way, with their halvings
/// if asked. Safe on any thread; throws what the source throws, and when the size is not as promised.
std::vector<Pixels> DecodeLevels(const std::function<Pixels()>& source, int width, int height, float detail,
                                 bool withHalvings);

/// Texels kept of a side of that length.
int KeptTexels(int length, float detail);

}  // namespace nursery
