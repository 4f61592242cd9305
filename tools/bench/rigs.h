#pragma once

namespace nursery::bench {

/// Times the frames of seven animated babies, each on a tween, without drawing. False if those frames allocate.
bool RunRigs();

}  // namespace nursery::bench
