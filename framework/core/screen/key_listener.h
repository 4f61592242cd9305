#pragma once

#include "engine/input/input.h"
#include "framework/core/agents/agent_object.h"
#include "framework/core/events/safe_event.h"

namespace nursery {

/// Reports presses of a few keys, at first only the back key, to all who listen. It is deaf during a transition.
class KeyListener final : public AgentObject<KeyListener> {
public:
    static EventAccess<Key> OnKeyPressed();

    static void AddKey(Key key, Callback<Key> on_pressed = nullptr);
    static void RemoveKey(Key key);

private:
    static void EnableIfNeeded();

    void Wake() override { EnableIfNeeded(); }
    void Update() override;
};

}  // namespace nursery
