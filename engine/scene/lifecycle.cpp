/*
 * Moves components through their hooks by comparing what their flags and objects demand with the
 * state they were last brought to. Reconciling disables, wakes and enables; an enabled component
 * then queues for its start, and starting puts it on the three update lists. Destruction is queued
 * too and carried out in `DestroyWhatIsDue`. Each state flag changes before its hook is called, so
 * a hook that comes back in here does not run the same step twice.
 */
#include "engine/scene/lifecycle.h"

#include "engine/core/clock.h"
#include "engine/core/immortal.h"
#include "engine/scene/scene_manager.h"

namespace nursery {
namespace {

using Components = std::vector<Ref<Component>>;

struct DoomedObject {
    Ref<SceneObject> object;
    double due;
};

struct LifecycleState {
    std::uint64_t nextSerial = 0;
    int wiringDepth = 0;
    Components heldByWiring;
    Components toStart;
    Components updating;
    Components lateUpdating;
    Components fixedUpdating;
    Components doomedComponents;
    std::vector<DoomedObject> doomedObjects;
};

LifecycleState& State() {
    return Immortal<LifecycleState>();
}

template <class Notify>
void NotifyAll(std::string_view what, Notify notify) {
    // Components that have not woken are passed over, as they have not been set up yet.
    for (const auto& component : SceneManager::FindAll<Component>(Search::All)) {
        if (component->HasWoken()) component->Guarded(what, [&] { notify(*component); });
    }
}

}  // namespace

void Lifecycle::Call(Component& component, std::string_view what, void (Component::*hook)()) {
    component.Guarded(what, [&] { (component.*hook)(); });
}

void Lifecycle::Welcome(Component& component) {
    // Serials rise in the order of adding, which `Reconcile` sorts by.
    component._serial = State().nextSerial++;
    Call(component, "OnAdded", &Component::OnAdded);
    Reconcile(component);
}

void Lifecycle::Reconcile(std::span<Ref<Component>> components) {
    // Disabling is not held back by wiring; only waking and enabling wait.
    for (const auto& component : components) DisableIfDue(*component);
    if (State().wiringDepth > 0) {
        State().heldByWiring.insert(State().heldByWiring.end(), components.begin(), components.end());
        return;
    }
    std::sort(components.begin(), components.end(), [](auto& a, auto& b) { return a->_serial < b->_serial; });
    // All wakes come before the first enable, so `OnEnable` can count on the others in the batch
    // that were due having woken.
    for (const auto& component : components) WakeIfDue(*component);
    for (const auto& component : components) EnableIfDue(*component);
}

void Lifecycle::BeginWiring() {
    ++State().wiringDepth;
}

void Lifecycle::EndWiring() {
    if (--State().wiringDepth > 0) return;
    // Only the outermost end gets here. The list is emptied first because the hooks may begin a
    // wiring of their own. A component held twice does no harm: its flags turn the second round
    // into nothing.
    Components held = std::exchange(State().heldByWiring, {});
    Reconcile(held);
}

bool Lifecycle::ShouldBeLive(const Component& component) {
    return component._isEnabled && !component._isDying && component.object().IsActiveInHierarchy();
}

void Lifecycle::WakeIfDue(Component& component) {
    // `_isEnabled` is left out on purpose: a disabled component still wakes with its object.
    if (component._hasWoken || component._isDying || !component.object().IsActiveInHierarchy()) return;
    component._hasWoken = true;
    Call(component, "Wake", &Component::Wake);
}

void Lifecycle::EnableIfDue(Component& component) {
    // Asked afresh here, since a `Wake` in the same batch may have disabled the component or
    // deactivated its object.
    if (component._isLive || !component._hasWoken || !ShouldBeLive(component)) return;
    component._isLive = true;
    if (!component._hasStarted) State().toStart.emplace_back(component);
    Call(component, "OnEnable", &Component::OnEnable);
}

void Lifecycle::DisableIfDue(Component& component) {
    if (!component._isLive || ShouldBeLive(component)) return;
    component._isLive = false;
    Call(component, "OnDisable", &Component::OnDisable);
}

void Lifecycle::RunStarts() {
    auto& state = State();
    // By index: a start may enable more components, which start in this same pass.
    for (std::size_t i = 0; i < state.toStart.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component* component = state.toStart[i].get();
        // The order of the tests matters: a component disabled before its turn is skipped without
        // being marked as started, so its next enable queues it again. One queued twice starts
        // once.
        if (!component || !component->_isLive || std::exchange(component->_hasStarted, true)) continue;
        // Happens once in a component's life. It stays listed while disabled, and `RunList` passes
        // over it.
        for (auto* list : {&state.updating, &state.lateUpdating, &state.fixedUpdating}) list->emplace_back(component);
        Call(*component, "Start", &Component::Start);
    }
    state.toStart.clear();
}

void Lifecycle::RunList(Components& list, std::string_view what, void (Component::*hook)(), bool Component::*isWanted) {
    RunStarts();
    // The base class's hook bodies clear the wanted flag, so a component that does not override a
    // hook is called once and dropped here on the next run.
    std::erase_if(list, [isWanted](const auto& component) { return !component || !(*component.*isWanted); });
    for (const auto& component : list) {
        // Hooks that enable components add to `toStart`, not to this list, so the loop's iterators
        // stay valid.
        if (component->_isLive) Call(*component, what, hook);
    }
}

void Lifecycle::RunFixedUpdates() {
    RunList(State().fixedUpdating, "FixedUpdate", &Component::FixedUpdate, &Component::_wantsFixedUpdate);
}

void Lifecycle::RunUpdates() {
    RunList(State().updating, "Update", &Component::Update, &Component::_wantsUpdate);
}

void Lifecycle::RunLateUpdates() {
    RunList(State().lateUpdating, "LateUpdate", &Component::LateUpdate, &Component::_wantsLateUpdate);
}

void Lifecycle::NotifyPause(bool isPaused) {
    NotifyAll("OnAppPause", [isPaused](Component& component) { component.OnAppPause(isPaused); });
}

void Lifecycle::NotifyFocus(bool hasFocus) {
    NotifyAll("OnAppFocus", [hasFocus](Component& component) { component.OnAppFocus(hasFocus); });
}

void Lifecycle::NotifyQuit() {
    NotifyAll("OnAppQuit", [](Component& component) { component.OnAppQuit(); });
}

void Lifecycle::DestroyLater(SceneObject& object, float delay) {
    State().doomedObjects.push_back({object, Time::Now() + delay});
}

void Lifecycle::DestroyLater(Component& component) {
    State().doomedComponents.emplace_back(component);
}

void Lifecycle::DestroyWhatIsDue() {
    auto& state = State();
    // By index: destroy hooks may doom more.
    for (std::size_t i = 0; i < state.doomedComponents.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component* component = state.doomedComponents[i].get();
        // Already freed, for instance because it was doomed twice.
        if (!component) continue;
        Retire(*component);
        auto& owned = component->object()._components;
        // Looked up only after `Retire`, whose hooks may have changed the object's components.
        const auto place = std::find_if(owned.begin(), owned.end(), [=](auto& c) { return c.get() == component; });
        // Ownership is taken out first, so the component is freed at the end of this block, when
        // the list no longer has a gap.
        const auto freed = std::move(*place);
        owned.erase(place);
    }
    state.doomedComponents.clear();

    for (std::size_t i = 0; i < state.doomedObjects.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // A copy, because the hooks run by `Retire` may doom more objects and move the list's
        // storage.
        const auto [object, due] = state.doomedObjects[i];
        if (!object || !Time::HasReached(Time::Now(), due)) continue;
        Retire(*object);
        object->Detach();
    }
    // Objects not yet due still exist and stay queued.
    std::erase_if(state.doomedObjects, [](const DoomedObject& doomed) { return !doomed.object; });
}

void Lifecycle::Retire(SceneObject& object) {
    // The whole tree is marked before any `OnDestroy` in it runs.
    MarkDying(object);
    object.RefreshActivity();
    for (const auto& component : object.AllInChildren<Component>()) Retire(*component);
}

void Lifecycle::Retire(Component& component) {
    // Makes `ShouldBeLive` false, so a live component gets `OnDisable` before `OnDestroy`.
    component._isDying = true;
    DisableIfDue(component);
    if (component._hasWoken) Call(component, "OnDestroy", &Component::OnDestroy);
}

void Lifecycle::MarkDying(SceneObject& object) {
    object._isDying = true;
    for (const auto& child : object._children) MarkDying(*child);
}

}  // namespace nursery
