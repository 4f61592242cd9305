#pragma once

// What nearly every file includes anyway. Files still name their own includes.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/color.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
