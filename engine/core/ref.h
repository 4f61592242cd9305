#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/object.h"

namespace nursery {

/// Thrown when a `Ref` that is empty, or whose target is gone, is used.
class DeadRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
    [[noreturn]] static void Throw(const std::type_info& pointerType, Lifetime lifetime);
};

/// A weak handle to an `Object`, or to an interface that an `Object` implements. It tests false once its target is
/// destroyed and throws when used then. `T` may be only declared where a `Ref<T>` is a field.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target)
        : _target(target), _lifetime(target ? LifetimeOf(*target) : Lifetime()) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _target(other.get()), _lifetime(other.lifetime()) {}

    explicit operator bool() const { return _lifetime.IsAlive(); }

    /// The target, or null when there is none any more.
    T* get() const {
        // An object's destructor ends its lifetime before its memory is freed, so a freed target is never returned.
        // The analyzer cannot see into Lifetime::End and guesses that the lifetime may still be alive.
        return _lifetime.IsAlive() ? _target : nullptr;  // NOLINT(clang-analyzer-cplusplus.NewDelete)
    }
    Lifetime lifetime() const { return _lifetime; }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_lifetime.IsAlive()) DeadRefError::Throw(typeid(T*), _lifetime);
        return _target;
    }

    /// The same target as another type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    template <class U>
    static Lifetime LifetimeOf(U& target) {
        if constexpr (std::derived_from<U, Object>) {
            return target.lifetime();
        } else {
            return dynamic_cast<const Object&>(target).lifetime();
        }
    }

    T* _target = nullptr;
    Lifetime _lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

}  // namespace nursery
