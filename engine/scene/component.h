#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/scene/jobs.h"
#include "engine/scene/scene_object.h"

namespace nursery {

/// A behaviour of a scene object, made by `SceneObject::Add`. Its constructor cannot reach the object yet: set up in
/// `Wake`. A component may disable, deactivate or destroy itself in any hook.
class Component : public Object {
public:
    SceneObject& object() const { return *_object; }
    Transform& transform() const { return _object->transform(); }

    /// Another component of the same object. `Get` throws when there is none; `Find` answers null.
    template <class T>
    T& Get() const {
        return _object->Get<T>();
    }
    template <class T>
    T* Find() const {
        return _object->Find<T>();
    }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _isLive; }
    bool HasWoken() const { return _hasWoken; }

    /// Removes this component, not its object, at the frame's end.
    void DestroyComponent();

    /// Takes the routine's first step at once. It dies when the object is deactivated or destroyed, not when the
    /// component is disabled. On an inactive object nothing happens.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++_routineEpoch; }

    /// Calls a member function of this component, or a lambda, after a delay in scaled time. Invokes also run on an
    /// inactive object, survive `StopAllRoutines`, and die with the component.
    template <class F>
    InvokeHandle Invoke(F function, float delay) {
        return Jobs::Schedule(*this, Bind(this, std::move(function)), delay, std::nullopt);
    }
    template <class F>
    InvokeHandle InvokeRepeating(F function, float delay, float period) {
        return Jobs::Schedule(*this, Bind(this, std::move(function)), delay, period);
    }
    /// Cancels every pending invoke of that member function.
    template <class Method>
    void CancelInvoke(Method method) {
        Jobs::CancelInvokes(*this, Bind(this, method));
    }
    template <class Method>
    bool IsInvoking(Method method) {
        return Jobs::IsInvoking(*this, Bind(this, method));
    }
    void CancelAllInvokes() { Jobs::CancelInvokes(*this, nullptr); }

    // For the engine.

    /// Runs this component's code; an exception is logged with the component's class and path.
    template <class F>
    bool Guarded(std::string_view what, F&& code) const {
        try {
            code();
            return true;
        } catch (const std::exception& error) {
            LogFailure(what, error);
            return false;
        }
    }
    /// Changes whenever this component's routines must end.
    std::uint32_t RoutineEpoch() const { return _routineEpoch; }

protected:
    /// Once, when the object is first active, even if the component is disabled.
    virtual void Wake() {}
    virtual void OnEnable() {}
    /// Once, before the first update; held back while disabled.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}

    /// Straight after `Add`, also on an inactive object and before the wiring has set any field.
    virtual void OnAdded() {}
    /// The object or one of its ancestors got a new parent. Also on inactive objects.
    virtual void OnParentChanged() {}

    virtual void OnAppPause(bool /*isPaused*/) {}
    virtual void OnAppFocus(bool /*hasFocus*/) {}
    virtual void OnAppQuit() {}

private:
    friend class Lifecycle;
    friend class SceneObject;

    // Override these freely. The bodies here take a component that has no use for the hook off its list.
    virtual void Update() { _wantsUpdate = false; }
    virtual void LateUpdate() { _wantsLateUpdate = false; }
    virtual void FixedUpdate() { _wantsFixedUpdate = false; }

    void LogFailure(std::string_view what, const std::exception& error) const;

    SceneObject* _object = nullptr;
    std::uint64_t _serial = 0;
    std::uint32_t _routineEpoch = 0;
    bool _isEnabled = true;
    bool _isLive = false;
    bool _hasWoken = false;
    bool _hasStarted = false;
    bool _isDying = false;
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
    bool _wantsFixedUpdate = true;
};

}  // namespace nursery
