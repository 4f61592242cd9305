#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace nursery {

/// A function together with the lifetime that it depends on. Made by `Bind` or `Unowned`; becomes a `Callback`.
template <class F>
struct Bound {
    F function;
    Lifetime owner;
    bool isOwned;
};

namespace detail {

template <class T, class Method>
struct MemberCall {
    T* target;
    Method method;

    template <class... Args>
    requires std::invocable<Method, T*, Args...>
    void operator()(Args&&... args) const { std::invoke(method, target, std::forward<Args>(args)...); }
    bool operator==(const MemberCall&) const = default;
};

template <class F>
inline constexpr bool kHasIdentity = std::is_pointer_v<F>;
template <class T, class Method>
inline constexpr bool kHasIdentity<MemberCall<T, Method>> = true;

template <class Member, class T>
T* ClassOf(Member T::*);

}  // namespace detail

/// Ties a member function or a lambda to its owner (a pointer, reference or `Ref`): `Bind(this, &Lamp::Switch)`,
/// `Bind(this, [this] { ... })`. The call is skipped once the owner is gone.
template <class Owner, class F>
auto Bind(Owner&& owner, F function) {
    const Ref ref(owner);
    if constexpr (std::is_member_function_pointer_v<F>) {
        using Class = std::remove_pointer_t<decltype(detail::ClassOf(function))>;
        using Call = detail::MemberCall<Class, F>;
        return Bound<Call>{Call{static_cast<Class*>(ref.get()), function}, ref.lifetime(), true};
    } else {
        return Bound<F>{std::move(function), ref.lifetime(), true};
    }
}

/// Marks a lambda that must outlive its maker. It captures by value, and scene objects only as `Ref`s.
template <class F>
Bound<F> Unowned(F function) {
    return {std::move(function), Lifetime(), false};
}

/// A stored function that is skipped once its owner is gone. Made from `Bind`, `Unowned`, a free function or a lambda
/// without captures; the function may leave out all the arguments. Callbacks are equal when one is a copy of the
/// other, or both were made from the same free function or the same object and member function.
template <class... Args>
class Callback {
    template <class F>
    static constexpr bool kFits = std::invocable<F&, Args...> || std::invocable<F&>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    requires kFits<F> Callback(Bound<F> bound)
        : _body(std::make_shared<BodyOf<F>>(std::move(bound.function))), _owner(bound.owner), _isOwned(bound.isOwned) {}

    template <class F>
    requires((std::is_pointer_v<F> || std::is_empty_v<F>)&&kFits<F>) Callback(F function)
        : Callback(Unowned(function)) {}

    /// True while there is a function and its owner lives.
    explicit operator bool() const { return _body && (!_isOwned || _owner.IsAlive()); }
    /// True when no function was ever given, as opposed to one whose owner is gone.
    bool IsEmpty() const { return !_body; }

    /// Does nothing when empty or orphaned. The function may overwrite or destroy this callback.
    void operator()(Args... args) const {
        if (*this) std::shared_ptr(_body)->Call(std::forward<Args>(args)...);
    }

    bool operator==(const Callback& other) const {
        return _body == other._body || (_body && other._body && _owner == other._owner && _body->Equals(*other._body));
    }

private:
    struct Body {
        virtual ~Body() = default;
        virtual void Call(Args... args) = 0;
        virtual bool Equals(const Body& other) const = 0;
    };

    template <class F>
    struct BodyOf final : Body {
        explicit BodyOf(F given) : function(std::move(given)) {}

        void Call([[maybe_unused]] Args... args) override {
            if constexpr (std::invocable<F&, Args...>) {
                function(std::forward<Args>(args)...);
            } else {
                function();
            }
        }

        bool Equals([[maybe_unused]] const Body& other) const override {
            if constexpr (detail::kHasIdentity<F>) {
                const auto* same = dynamic_cast<const BodyOf*>(&other);
                return same && same->function == function;
            }
            return false;
        }

        F function;
    };

    std::shared_ptr<Body> _body;
    Lifetime _owner;
    bool _isOwned = false;
};

using Action = Callback<>;

}  // namespace nursery
