#pragma once

#include <filesystem>

namespace nursery {

struct BootOptions {
    std::filesystem::path dataFolder;
    /// The hub and the rooms load their older wiring.
    bool isOlder = false;
};

/// Opens the saved data, registers all that the game is made of, and loads the first scene between the two waves of
/// start-up hooks. The device must be installed already. Throws when the content is missing.
void Boot(const BootOptions& options);

}  // namespace nursery
