#pragma once

#include <string>

#include "engine/ui/text.h"
#include "framework/core/agents/agent_object.h"

namespace nursery {

/// One line of text without buttons, above everything. Without its template it shows nothing and harms nothing.
class ServiceMessage final : public AgentObject<ServiceMessage> {
public:
    static constexpr char prefab_path[] = "ServiceMessage";

    // Set by the template.
    Ref<Text> message;

    /// Stays for `duration` seconds of game time, or for 0 until it is hidden.
    static ServiceMessage& Show(std::string text, float duration = 0);
    static void Hide(float delay = 0);

    /// The place on the screen.
    ServiceMessage& SetPosition(TextAnchor place);
    /// The text's place in its box.
    ServiceMessage& SetAlligment(TextAnchor alignment);
    ServiceMessage& SetMessage(std::string text);
    ServiceMessage& HideDelay(float delay);
    void HideMessage();
};

void ServiceMessageTemplate(SceneObject& root);

}  // namespace nursery
