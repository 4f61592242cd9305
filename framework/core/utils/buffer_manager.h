#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>

#include "engine/core/immortal.h"

namespace nursery {

/// Hands values from one scene to the next, by key, for as long as the program runs.
class BufferManager {
public:
    template <class T>
    static void SetVar(const std::string& key, T value) {
        Values()[key] = std::move(value);
    }

    /// An optional is kept as what it holds, so that it can be read back either way.
    template <class T>
    static void SetVar(const std::string& key, std::optional<T> value) {
        Values()[key] = value ? std::any(std::move(*value)) : std::any();
    }

    /// The fallback unless the key holds exactly a `T`; for `std::optional<U>`, exactly a `U`.
    template <class T>
    static T GetVar(const std::string& key, T fallback = T{}) {
        const auto entry = Values().find(key);
        if (entry == Values().end()) return fallback;
        const auto* value = std::any_cast<typename Held<T>::Type>(&entry->second);
        return value ? T(*value) : fallback;
    }

    static void RemoveVar(const std::string& key) { Values().erase(key); }

private:
    template <class T>
    struct Held {
        using Type = T;
    };
    template <class T>
    struct Held<std::optional<T>> {
        using Type = T;
    };

    struct Buffer : std::map<std::string, std::any> {};

    static Buffer& Values() { return Immortal<Buffer>(); }
};

}  // namespace nursery
