#pragma once

namespace nursery::bench {

/// How often this thread has called `new`.
long AllocationCount();

}  // namespace nursery::bench
