#pragma once

#include <CLI/App.hpp>

#include "app/boot.h"
#include "engine/core/math.h"

namespace nursery {

/// Adds the options that the game and `drive` share: --version, --size, --data and --older.
void AddSharedOptions(CLI::App& commandLine, BootOptions& boot, IVec2& windowSize);

}  // namespace nursery
