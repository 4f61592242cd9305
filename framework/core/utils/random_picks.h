#pragma once

#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "framework/core/utils/enum_names.h"

namespace nursery::Utils {

/// Throws for an empty list.
template <class List>
auto GetRandomElement(const List& list) {
    return Random::Pick(list);
}

/// The first match on a cyclic walk from a random start, or that start when nothing matches. Throws for an empty list.
template <class List, class Predicate>
int GetRandomIndex(const List& list, Predicate matches) {
    const std::size_t count = std::size(list);
    if (count == 0) throw std::invalid_argument("Get Random Element from empty list");
    const std::size_t start = Random::Index(count);
    for (std::size_t step = 0; step < count; ++step) {
        const std::size_t index = (start + step) % count;
        if (matches(list[index])) return static_cast<int>(index);
    }
    return static_cast<int>(start);
}

template <class List, class Predicate>
auto GetRandomElement(const List& list, Predicate matches) {
    return list[static_cast<std::size_t>(GetRandomIndex(list, matches))];
}

/// The first pointer or `Ref` that the selector finds on the container's children, starting from a random one.
template <class Selector>
auto GetRandomElement(const SceneObject& container, Selector select) -> decltype(select(container.Child(0))) {
    const int count = container.ChildCount();
    const int start = Random::Range(0, count);
    for (int step = 0; step < count; ++step) {
        if (auto found = select(container.Child((start + step) % count))) return found;
    }
    return {};
}

template <NamedEnum E>
E GetRandomEnum() {
    return Random::Pick(EnumValues<E>());
}

inline bool RandomBool() {
    return Random::Value() > 0.5f;
}

template <class List>
void ShuffleThis(List& list) {
    for (std::size_t k = std::size(list); k > 1; --k) std::swap(list[k - 1], list[Random::Index(k)]);
}

/// A shuffled copy.
template <class List>
List Shuffle(List list) {
    ShuffleThis(list);
    return list;
}

/// Without `create_copy` the list itself is shuffled too.
template <class List>
List Shuffle(List& list, bool create_copy) {
    return create_copy ? Shuffle(list) : list = Shuffle(list);
}

}  // namespace nursery::Utils
