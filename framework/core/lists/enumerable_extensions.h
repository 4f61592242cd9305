#pragma once

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <vector>

#include "framework/core/utils/random_picks.h"

namespace nursery {

/// A list seen in random order, with some items held back to the end. Every walk looks at the list afresh and draws
/// a new order, so the list must outlive this view.
template <class T>
class RandomOrder {
public:
    struct Cursor {
        std::vector<T> items;
        std::size_t position = 0;

        T operator*() const { return items.at(position); }
        void operator++() { ++position; }
        bool operator==(std::default_sentinel_t) const { return position >= items.size(); }
    };

    RandomOrder(const std::vector<T>& source, std::vector<T> doLast) : _source(source), _doLast(std::move(doLast)) {}

    Cursor begin() const {
        auto items = Utils::Shuffle(_source);
        for (const T& heldBack : _doLast) std::erase(items, heldBack);
        items.insert(items.end(), _doLast.begin(), _doLast.end());
        return {std::move(items)};
    }
    std::default_sentinel_t end() const { return {}; }

    /// The first item of a new order. Throws when there is none.
    T First() const { return *begin(); }

private:
    const std::vector<T>& _source;
    std::vector<T> _doLast;
};

namespace EnumerableExtensions {

/// The items that are not in `doLast` in random order, then all of `doLast` as it stands.
template <class T>
RandomOrder<T> Randomize(const std::vector<T>& source, std::vector<T> doLast = {}) {
    return {source, std::move(doLast)};
}

template <class T>
RandomOrder<T> Randomize(const std::vector<T>& source, std::type_identity_t<T> doLast) {
    return {source, {std::move(doLast)}};
}

/// A view of a temporary list would dangle.
template <class T, class... HeldBack>
void Randomize(std::vector<T>&&, HeldBack&&...) = delete;

}  // namespace EnumerableExtensions

}  // namespace nursery
