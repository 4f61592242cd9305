/*
 * Makes the held tool the target of the baby's pupils, afresh in each update.
 */
#include "game/rooms/bathroom/washing/tool_gaze.h"

#include "game/rooms/bathroom/washing/dragged_tool.h"

namespace nursery::bathroom {

void ToolGaze::Update() {
    Ref<Transform> held;
    for (const auto& tool : tools) {
        // If two are held, the later in `tools` wins. If none is, `held` stays empty.
        if (tool->Get<DraggedTool>().IsHeld()) held = tool->transform();
    }
    for (const auto& pupil : pupils) pupil->target = held;
}

}  // namespace nursery::bathroom
