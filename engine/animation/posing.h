#pragma once

namespace nursery {

/// For the frame loop, after all game code: moves the bones of every active skeleton, then what is linked to them.
void PoseSkeletons();

}  // namespace nursery
