#pragma once

#include <cstdint>

namespace nursery {

/// Tells whether one particular `Object` still exists. Cheap to copy, and safe to keep for ever.
class Lifetime {
public:
    bool IsAlive() const { return s_generations[_slot] == _generation; }
    /// True for a lifetime that never belonged to an object.
    bool IsEmpty() const { return _slot == 0; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;
    static Lifetime Begin();
    void End() const;

    static const std::uint32_t* s_generations;

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// Base of all that a `Ref` can point at or that can own a callback. Made and destroyed on the main thread only.
class Object {
public:
    Object() : _lifetime(Lifetime::Begin()) {}
    virtual ~Object() { _lifetime.End(); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Lifetime lifetime() const { return _lifetime; }

private:
    Lifetime _lifetime;
};

}  // namespace nursery
