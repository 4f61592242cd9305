#pragma once

namespace nursery {

class RectTransform;

/// "Debug Quv": forces every log channel on, or gives each its default back.
void AddDebugToggleToHiddenMenu(RectTransform& parent);

/// "Unlock progress".
void AddUnlockProgressToHiddenMenu(RectTransform& parent);

}  // namespace nursery
