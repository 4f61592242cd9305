#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "framework/core/events/listener_list.h"
#include "framework/core/logging/catched_exception.h"

namespace nursery {

/// The framework's event. Each listener is listed once and called in the order of joining. One that throws is logged
/// and dropped, and the others still run. Listeners whose owner is gone drop out by themselves.
template <class... Args>
class SafeEvent {
public:
    using Listener = Callback<Args...>;

    SafeEvent() = default;
    explicit SafeEvent(Listener first) { *this += std::move(first); }

    void operator+=(Listener listener) {
        invocationList.RemoveIf(IsGone);
        if (listener) invocationList.Add(std::move(listener));
    }
    void operator-=(const Listener& listener) { invocationList.Remove(listener); }

    /// These two have no effect: listeners join through `+=` and leave through `-=`.
    void Add(const Listener&) {}
    void Remove(const Listener&) {}

    /// True while somebody listens.
    explicit operator bool() const { return Count() > 0; }
    int Count() const { return static_cast<int>(CopyToList().size()); }
    void Clear() { invocationList.Clear(); }

    std::vector<Listener> CopyToList() const {
        auto listeners = invocationList.Copy();
        std::erase_if(listeners, IsGone);
        return listeners;
    }
    std::vector<Listener> GetInvocationList() const { return CopyToList(); }

    void Invoke(Args... args) {
        invocationList.Walk([&](const Listener& listener) { return Call(listener, args...); });
    }

    /// Calls the listeners once and drops them all. Those who join meanwhile stay for the next time.
    void InvokeAndClear(Args... args) {
        const auto listeners = invocationList.Copy();
        Clear();
        for (const Listener& listener : listeners) Call(listener, args...);
    }

private:
    static bool IsGone(const Listener& listener) { return !listener; }

    static bool Call(const Listener& listener, Args... args) {
        return listener && Utils::Attempt("SafeEvent", [&] { listener(args...); });
    }

    ListenerList<Listener> invocationList;
};

/// The outside of an event whose owner must act when a listener joins or leaves. Use it like the event itself.
template <class... Args>
struct EventAccess {
    void (*join)(Callback<Args...>);
    void (*leave)(const Callback<Args...>&);

    void operator+=(Callback<Args...> listener) const { join(std::move(listener)); }
    void operator-=(const Callback<Args...>& listener) const { leave(listener); }
};

}  // namespace nursery
