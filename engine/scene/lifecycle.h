#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace nursery {

/// Calls the hooks of all components at the right moments. Only the scene classes and the frame loop use it.
class Lifecycle {
public:
    static void Welcome(Component& component);
    /// Wakes, enables or disables each component as its flags and its object's now demand.
    static void Reconcile(std::span<Ref<Component>> components);
    static void Reconcile(Ref<Component> component) { Reconcile({&component, 1}); }
    static void BeginWiring();
    static void EndWiring();

    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();

    static void NotifyPause(bool isPaused);
    static void NotifyFocus(bool hasFocus);
    static void NotifyQuit();

    static void DestroyLater(SceneObject& object, float delay);
    static void DestroyLater(Component& component);
    static void DestroyWhatIsDue();
    /// Runs the disable and destroy hooks of a tree that is about to be freed.
    static void Retire(SceneObject& object);

private:
    static void Call(Component& component, std::string_view what, void (Component::*hook)());
    static void RunList(std::vector<Ref<Component>>& list, std::string_view what, void (Component::*hook)(),
                        bool Component::*isWanted);
    static bool ShouldBeLive(const Component& component);
    static void WakeIfDue(Component& component);
    static void EnableIfDue(Component& component);
    static void DisableIfDue(Component& component);
    static void Retire(Component& component);
    static void MarkDying(SceneObject& object);
};

}  // namespace nursery
