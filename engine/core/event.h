#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace nursery {

/// A list of listeners, called in the order they joined. Duplicates are allowed, and listeners whose owner is gone
/// drop out by themselves. A raise works on a snapshot, so a listener may change the list or destroy the event.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    void operator+=(Listener listener) {
        if (!listener) return;
        auto list = LiveCopy();
        list->push_back(std::move(listener));
        _listeners = std::move(list);
    }

    /// Removes the last listener that equals this one, if any.
    void operator-=(const Listener& listener) {
        auto list = LiveCopy();
        const auto found = std::find(list->rbegin(), list->rend(), listener);
        if (found != list->rend()) list->erase(std::next(found).base());
        _listeners = std::move(list);
    }

    /// An exception from a listener ends the delivery and reaches the caller.
    void Raise(Args... args) const {
        const auto snapshot = _listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) listener(args...);
    }

    void Clear() { _listeners.reset(); }

    bool Contains(const Listener& listener) const {
        return _listeners && std::find(_listeners->begin(), _listeners->end(), listener) != _listeners->end();
    }

    bool HasListeners() const { return _listeners && std::any_of(_listeners->begin(), _listeners->end(), IsLive); }

private:
    using List = std::vector<Listener>;

    static bool IsLive(const Listener& listener) { return static_cast<bool>(listener); }

    std::shared_ptr<List> LiveCopy() const {
        auto list = std::make_shared<List>();
        if (_listeners) std::copy_if(_listeners->begin(), _listeners->end(), std::back_inserter(*list), IsLive);
        return list;
    }

    std::shared_ptr<const List> _listeners;
};

}  // namespace nursery
