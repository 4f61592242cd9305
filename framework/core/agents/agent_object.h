#pragma once

#include <string>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"
#include "framework/core/agents/service_container.h"
#include "framework/core/agents/templates.h"

namespace nursery {

/// Base of a service `T` of which there is at most one, made when it is first needed. A second one removes itself
/// at the frame's end and leaves its object; it still wakes, so a service's `Wake` asks `IsAgent` first.
template <class T>
class AgentObject : public Component {
public:
    /// Empty while there is none; this never makes one.
    static Ref<T> Instance() { return agent; }

    /// Makes the service as a bare component of the container, unless it exists.
    static T& CheckAgent() { return agent ? *agent : ServiceContainer::AddComponent<T>(); }

    /// Makes the service from the template of that name, unless it exists. Without the template, warns and is false.
    static bool CheckAgent(const std::string& path) {
        if (agent) return true;
        if (const Template fill = FindTemplate(path)) ServiceContainer::Instantiate(path, fill);
        return static_cast<bool>(agent);
    }

    /// The same on the service canvas.
    static bool CheckUIAgent(const std::string& path, bool placeFirst = false) {
        if (agent) return true;
        if (const Template fill = FindTemplate(path)) ServiceContainer::InstantiateUI(path, fill, placeFirst);
        return static_cast<bool>(agent);
    }

    /// Destroys any object but the container.
    static void Destroy(SceneObject& target, float delay = 0) {
        if (&target == &ServiceContainer::container()) {
            Log::Error("It is impossible to destroy a service container!");
        } else {
            target.Destroy(delay);
        }
    }

protected:
    bool IsAgent() const { return agent.get() == this; }

    // Not `Wake`, which a scene's wiring holds back: the service must be found as soon as it is added.
    void OnAdded() override {
        if (!agent) {
            agent = static_cast<T*>(this);
            return;
        }
        SetEnabled(false);
        DestroyComponent();
    }

    static inline Ref<T> agent;

private:
    static Template FindTemplate(const std::string& path) {
        Template fill = Templates::Find(path);
        if (!fill) Log::Warning("{}: Prefab not found to path {}", TypeName(typeid(T)), path);
        return fill;
    }
};

}  // namespace nursery
