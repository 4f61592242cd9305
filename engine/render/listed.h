#pragma once

#include "engine/core/immortal.h"

namespace nursery {

/// A base that keeps a list of every living `T`, oldest first, so that a frame need not walk the scenes to find them.
template <class T>
class Listed {
public:
    Listed(const Listed&) = delete;
    Listed& operator=(const Listed&) = delete;

    /// The visitor must not make or destroy a `T`.
    template <class Visitor>
    static void ForEachListed(Visitor&& visit) {
        for (Listed* item = Immortal<Ends>().first; item; item = item->_next) visit(static_cast<T&>(*item));
    }

protected:
    Listed() : _previous(Immortal<Ends>().last) {
        LinkFromPrevious() = this;
        LinkFromNext() = this;
    }

    ~Listed() {
        LinkFromPrevious() = _next;
        LinkFromNext() = _previous;
    }

private:
    struct Ends {
        Listed* first = nullptr;
        Listed* last = nullptr;
    };

    Listed*& LinkFromPrevious() { return _previous ? _previous->_next : Immortal<Ends>().first; }
    Listed*& LinkFromNext() { return _next ? _next->_previous : Immortal<Ends>().last; }

    Listed* _previous;
    Listed* _next = nullptr;
};

}  // namespace nursery
