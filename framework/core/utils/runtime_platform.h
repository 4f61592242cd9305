#pragma once

#include <string>

#include "framework/core/utils/enum_names.h"

namespace nursery {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };
NURSERY_ENUM_NAMES(RuntimePlatform, LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer)

/// These answer as `EditorBridge` does.
namespace Utils {

bool isEditor();

/// The platform that the game runs on.
RuntimePlatform GetTargetPlatform();

/// The game's package identifier, which is the same on every platform.
std::string GetApplicationBundle(RuntimePlatform platform = GetTargetPlatform());

}  // namespace Utils

}  // namespace nursery
