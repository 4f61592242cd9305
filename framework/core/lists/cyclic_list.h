#pragma once

#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "framework/core/lists/e_list.h"

namespace nursery {

/// Deals a copy of a list from its last element to its first, pass after pass. It always holds two or more.
template <class T>
class CyclicList {
public:
    /// Throws for fewer than two elements.
    explicit CyclicList(std::vector<T> elementsList) : _elemAll(std::move(elementsList)) {
        if (Count() < kFewest) throw std::runtime_error("Received list contains one or none elements.");
    }

    T Get() {
        if (_elemLeft.empty()) _elemLeft = _elemAll;
        return EList::GetLastAndRemove(_elemLeft);
    }

    /// The element is the next one dealt.
    void Add(T element) {
        _elemAll.push_back(element);
        _elemLeft.push_back(std::move(element));
    }

    bool RemoveFromAll(const T& element) {
        if (Count() > kFewest) return EList::RemoveFirst(_elemAll, element);
        if (std::find(_elemAll.begin(), _elemAll.end(), element) != _elemAll.end()) {
            Log::Error("Can't remove an element because list will contain one item or no items at all.");
        }
        return false;
    }
    bool RemoveLeft(const T& element) { return EList::RemoveFirst(_elemLeft, element); }
    bool Remove(const T& element) {
        RemoveLeft(element);
        return RemoveFromAll(element);
    }

    int Count() const { return static_cast<int>(_elemAll.size()); }
    int CountLeft() const { return static_cast<int>(_elemLeft.size()); }

private:
    static constexpr int kFewest = 2;

    std::vector<T> _elemAll;
    std::vector<T> _elemLeft;
};

}  // namespace nursery
