#pragma once

namespace nursery {

/// The longest side that a window may be asked to have.
inline constexpr int kLargestWindowSide = 8192;

}  // namespace nursery
