#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "framework/core/lists/e_list.h"

namespace nursery {

/// A shuffle bag: deals every element once a pass in random order, and never the same one twice in a row while there
/// is another. Before the first draw the default value (such as 0) counts as dealt last.
template <class T>
class RandomList {
public:
    RandomList() : RandomList(std::vector<T>()) {}

    /// Works on the caller's own list, which must stay where it is for as long as the bag is used.
    explicit RandomList(std::vector<T>& elementsList) : _elemAll(&elementsList) {}

    /// These two keep a list of their own.
    explicit RandomList(std::vector<T>&& elements)
        : _owned(std::make_unique<std::vector<T>>(std::move(elements))), _elemAll(_owned.get()) {}
    RandomList(std::initializer_list<T> elements) : RandomList(std::vector<T>(elements)) {}

    /// The default value when there are no elements.
    T Get() {
        if (_elemLeft.empty()) {
            _elemLeft = *_elemAll;
            EList::Shuffle(_elemLeft);
        }
        if (_elemLeft.empty()) return T{};
        std::size_t position = Random::Index(_elemLeft.size());
        if (_elemLeft[position] == _lastRandomGot) position = (position + 1) % _elemLeft.size();
        return _lastRandomGot = EList::TakeAt(_elemLeft, position);
    }

    /// The element can come in the current pass.
    void Add(T element) {
        _elemAll->push_back(element);
        _elemLeft.push_back(std::move(element));
    }

    /// The element can still be dealt until the current pass ends.
    bool RemoveFromAll(const T& element) { return EList::RemoveFirst(*_elemAll, element); }
    /// Only for the current pass.
    bool RemoveLeft(const T& element) { return EList::RemoveFirst(_elemLeft, element); }
    bool Remove(T element) {
        RemoveLeft(element);
        return RemoveFromAll(element);
    }

    int Count() const { return static_cast<int>(_elemAll->size()); }
    int CountLeft() const { return static_cast<int>(_elemLeft.size()); }

private:
    std::unique_ptr<std::vector<T>> _owned;
    std::vector<T>* _elemAll;
    std::vector<T> _elemLeft;
    T _lastRandomGot{};
};

}  // namespace nursery
