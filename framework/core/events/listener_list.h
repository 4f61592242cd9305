#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace nursery {

/// An ordered list without duplicates that may be changed, or even destroyed, by the code that a walk over it calls.
template <class T>
class ListenerList {
public:
    void Add(T value) {
        const auto isSame = [&](const Entry& entry) { return entry.value == value; };
        if (std::none_of(_entries->begin(), _entries->end(), isSame))
            _entries->push_back({++_lastSerial, std::move(value)});
    }

    void Remove(const T& value) {
        RemoveIf([&](const T& each) { return each == value; });
    }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        std::erase_if(*_entries, [&](const Entry& entry) { return matches(entry.value); });
    }

    void Clear() { _entries->clear(); }
    bool IsEmpty() const { return _entries->empty(); }

    std::vector<T> Copy() const {
        std::vector<T> values;
        for (const Entry& entry : *_entries) values.push_back(entry.value);
        return values;
    }

    /// Visits the values in order, and drops those for which the visitor answers false. A value removed meanwhile is
    /// skipped. One added meanwhile is visited too, unless the walk had already come to the last.
    template <class Visitor>
    void Walk(Visitor visit) {
        const auto entries = _entries;
        std::uint64_t reached = 0;
        for (bool isLast = false; !isLast;) {
            const auto next =
                std::find_if(entries->begin(), entries->end(), [=](auto& e) { return e.serial > reached; });
            if (next == entries->end()) return;
            isLast = next + 1 == entries->end();
            reached = next->serial;
            if (!visit(T(next->value))) std::erase_if(*entries, [=](auto& e) { return e.serial == reached; });
        }
    }

    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

private:
    struct Entry {
        std::uint64_t serial;
        T value;
    };

    std::shared_ptr<std::vector<Entry>> _entries = std::make_shared<std::vector<Entry>>();
    std::uint64_t _lastSerial = 0;
};

}  // namespace nursery
