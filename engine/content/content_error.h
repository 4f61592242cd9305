#pragma once

#include <stdexcept>

namespace nursery {

/// Content that is missing, damaged or wrongly made. The message names the thing.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace nursery
