#include "framework/core/screen/key_listener.h"

#include "engine/core/immortal.h"
#include "framework/core/scenes/scene_loader_base.h"

namespace nursery {

namespace {

struct Keys {
    Keys() { toCheck.Add(Key::Escape); }

    ListenerList<Key> toCheck;
    SafeEvent<Key> onKeyPressed;
};

}  // namespace

EventAccess<Key> KeyListener::OnKeyPressed() {
    return {[](Callback<Key> listener) {
                Immortal<Keys>().onKeyPressed += std::move(listener);
                CheckAgent();
                EnableIfNeeded();
            },
            [](const Callback<Key>& listener) {
                Immortal<Keys>().onKeyPressed -= listener;
                EnableIfNeeded();
            }};
}

void KeyListener::AddKey(Key key, Callback<Key> on_pressed) {
    Immortal<Keys>().toCheck.Add(key);
    if (on_pressed) OnKeyPressed() += std::move(on_pressed);
    EnableIfNeeded();
}

void KeyListener::RemoveKey(Key key) {
    Immortal<Keys>().toCheck.Remove(key);
    EnableIfNeeded();
}

void KeyListener::EnableIfNeeded() {
    const auto& keys = Immortal<Keys>();
    if (agent) agent->SetEnabled(keys.onKeyPressed && !keys.toCheck.IsEmpty());
}

void KeyListener::Update() {
    if (SceneLoaderBase::IsLoadingLevel()) return;
    Immortal<Keys>().toCheck.Walk([](Key key) {
        if (Input::WasKeyPressed(key)) Immortal<Keys>().onKeyPressed.Invoke(key);
        return true;
    });
}

}  // namespace nursery
