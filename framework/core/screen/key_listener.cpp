/*
 * Polls the input for a shared list of keys and passes each press to one shared event. Keys and
 * listeners may come in any order, and each change decides anew whether the agent runs. It needs
 * both a key and a listener.
 */
#include "framework/core/screen/key_listener.h"

#include "engine/core/immortal.h"
#include "framework/core/scenes/scene_loader_base.h"

namespace nursery {

namespace {

struct Keys {
    Keys() { keys_to_check.Add(Key::Escape); }

    ListenerList<Key> keys_to_check;
    SafeEvent<Key> on_key_pressed;
};

}  // namespace

EventAccess<Key> KeyListener::OnKeyPressed() {
    return {[](Callback<Key> listener) {
                Immortal<Keys>().on_key_pressed += std::move(listener);
                // EnableIfNeeded does nothing while there is no agent, so this comes first.
                CheckAgent();
                EnableIfNeeded();
            },
            [](const Callback<Key>& listener) {
                Immortal<Keys>().on_key_pressed -= listener;
                EnableIfNeeded();
            }};
}

void KeyListener::AddKey(Key key, Callback<Key> on_pressed) {
    Immortal<Keys>().keys_to_check.Add(key);
    // The callback joins the shared event, so it hears all the watched keys, and RemoveKey does
    // not take it off.
    if (on_pressed) OnKeyPressed() += std::move(on_pressed);
    EnableIfNeeded();
}

void KeyListener::RemoveKey(Key key) {
    Immortal<Keys>().keys_to_check.Remove(key);
    EnableIfNeeded();
}

void KeyListener::EnableIfNeeded() {
    const auto& keys = Immortal<Keys>();
    if (agent) agent->SetEnabled(keys.on_key_pressed && !keys.keys_to_check.IsEmpty());
}

void KeyListener::Update() {
    if (SceneLoaderBase::IsLoadingLevel()) return;
    Immortal<Keys>().keys_to_check.Walk([](Key key) {
        if (Input::WasKeyPressed(key)) Immortal<Keys>().on_key_pressed.Invoke(key);
        return true;
    });
}

}  // namespace nursery
