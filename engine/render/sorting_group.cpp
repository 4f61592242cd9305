/*
 * Finds an object's sorting order by walking up its parents.
 */
#include "engine/render/sorting_group.h"

#include <optional>

namespace nursery {

int SortingOrderOf(const SceneObject& object) {
    std::optional<int> order;
    for (const SceneObject* at = &object; at; at = at->parent()) {
        if (const auto* group = at->Find<SortingGroup>(); group && group->IsEnabled()) {
            // Each enabled group overwrites what was found below it, so the outermost wins; a
            // renderer counts only while nothing is found.
            order = group->sortingOrder;
        } else if (const auto* renderer = order ? nullptr : at->Find<Renderer>()) {
            order = renderer->sortingOrder;
        }
    }
    return order.value_or(0);
}

}  // namespace nursery
