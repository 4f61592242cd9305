#pragma once

#include "engine/render/pixels.h"
#include "tools/strip/strip_options.h"

namespace nursery {

/// Poses the rig in a scene of its own, has the engine draw each frame, and pastes the frames into one picture.
Pixels DrawStrips(const StripOptions& options);

}  // namespace nursery
