#pragma once

#include "framework/core/agents/agent_object.h"

namespace nursery {

/// The framework's message box.
class WarningPanel final : public AgentObject<WarningPanel> {
public:
    static constexpr char kPrefabPath[] = "WarningPanel";

    /// Empty when there is no template.
    static Ref<WarningPanel> ShowNoConnection(bool layer_above_fade = true, bool /*isOrderedView*/ = true) {
        CheckUIAgent(kPrefabPath, !layer_above_fade);
        return agent;
    }
};

}  // namespace nursery
