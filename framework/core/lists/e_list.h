#pragma once

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace nursery::EList {

template <class Array>
auto ToList(const Array& array) {
    return std::vector(std::begin(array), std::end(array));
}

/// From `count` - 1 down to 0.
inline std::vector<int> ToListOfIndexes(int count) {
    std::vector<int> indexes;
    while (count > 0) indexes.push_back(--count);
    return indexes;
}

/// Takes the element at that position out of the list.
template <class T>
T TakeAt(std::vector<T>& list, std::size_t position) {
    T element = std::move(list[position]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(position));
    return element;
}

/// Removes the first equal element and tells whether there was one.
template <class T>
bool RemoveFirst(std::vector<T>& list, const T& element) {
    const auto found = std::find(list.begin(), list.end(), element);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

/// Takes a random element out of the list. Throws for an empty one.
template <class T>
T EraseRandomGot(std::vector<T>& list) {
    if (list.empty()) throw std::runtime_error("List is empty.");
    return TakeAt(list, Random::Index(list.size()));
}

template <class T>
void Shuffle(std::vector<T>& list) {
    auto rest = std::exchange(list, {});
    while (!rest.empty()) list.push_back(EraseRandomGot(rest));
}

/// The position so many steps from the origin, wrapping both ways. Throws for an empty list.
template <class List>
int GetCyclicIndexByDelta(const List& list, int indexOrigin, int deltaIndexes) {
    const int count = static_cast<int>(std::size(list));
    if (count == 0) throw std::runtime_error("List is empty.");
    return (indexOrigin + deltaIndexes % count + count) % count;
}

/// The default value for an empty list.
template <class T>
T GetLastAndRemove(std::vector<T>& list) {
    return list.empty() ? T{} : TakeAt(list, list.size() - 1);
}

}  // namespace nursery::EList
