#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace nursery::fuzz {

/// What the game must never do with a damaged file: more than a message and the defaults.
struct Fault : std::logic_error {
    using std::logic_error::logic_error;
};

/// One reader of saved or downloaded files, and what it reads when all is well.
struct Target {
    std::string_view name;
    /// Sound files to start from.
    std::vector<std::string> (*examples)();
    /// Pieces of the format for the mutator.
    std::vector<std::string> words;
    /// Reads the input as the game does. Throws what the game would not catch, or a `Fault`.
    void (*read)(const std::string& input);
};

std::span<const Target> Targets();
/// Null when no target has that name.
const Target* FindTarget(std::string_view name);

}  // namespace nursery::fuzz
