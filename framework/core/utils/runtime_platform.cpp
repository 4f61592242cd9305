/*
 * Forwards to EditorBridge, so the free functions and the class give the same answers, and callers
 * need only the enumeration's header.
 */
#include "framework/core/utils/runtime_platform.h"

#include "framework/core/utils/editor_bridge.h"

namespace nursery::Utils {

bool isEditor() {
    return EditorBridge::isEditor();
}

RuntimePlatform GetTargetPlatform() {
    return EditorBridge::GetTargetPlatform();
}

std::string GetApplicationBundle(RuntimePlatform platform) {
    return EditorBridge::GetApplicationBundle(platform);
}

}  // namespace nursery::Utils
