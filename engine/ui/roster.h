#pragma once

#include <vector>

#include "engine/core/immortal.h"
#include "engine/scene/component.h"

namespace nursery {

/// The components of one class that have woken, so that a frame need not search the scenes for them.
template <class T>
class Roster {
public:
    static void Add(T& component) { Immortal<Roster>()._members.emplace_back(component); }

    /// Those that still exist, enabled or not, in the order of the scene's tree: parents first.
    static const std::vector<Ref<T>>& InTreeOrder() {
        auto& members = Immortal<Roster>()._members;
        std::erase_if(members, [](const Ref<T>& member) { return !member; });
        std::sort(members.begin(), members.end(),
                  [](const Ref<T>& a, const Ref<T>& b) { return a->object().TreeOrder() < b->object().TreeOrder(); });
        return members;
    }

private:
    std::vector<Ref<T>> _members;
};

}  // namespace nursery
