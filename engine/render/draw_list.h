#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/sorting_group.h"

namespace nursery {

/// The renderers that are in view, back to front. It keeps its memory, so that a quiet frame allocates nothing.
class DrawList {
public:
    struct Item {
        Renderer* renderer;
        MaskInteraction maskInteraction;  ///< Its own, or what its groups give it.
        bool isOverlay;
    };

    /// The world's items come first; without a view of the world there are none. Valid until the next call.
    std::span<const Item> Collect(const std::optional<Rect>& worldView, const Rect& screen);

private:
    static constexpr int kNoGroup = -1;

    /// A renderer or a group, with everything that it is sorted by.
    struct Node {
        int group;  ///< The one that holds it.
        bool isOverlay;
        int order;
        float z;
        int treeOrder;
        int number;  ///< Its place before sorting. Groups come first, so a group's number indexes `_groups`.
        Renderer* renderer;
    };

    void FindGroupsAndOverlays();
    void FindDepths();
    Node MakeNode(const SceneObject& object, int order, Renderer* renderer) const;
    int GroupOn(const SceneObject* object) const;
    std::optional<int> DepthOn(const SceneObject* object) const;
    void Emit(int group, MaskInteraction inherited);

    std::vector<SortingGroup*> _groups;  ///< By the address of their objects, as are `_overlays`.
    std::vector<const SceneObject*> _overlays;
    std::vector<std::pair<const SceneObject*, int>> _depths;  ///< Likewise.
    std::vector<Node> _nodes;
    std::vector<Item> _items;
};

}  // namespace nursery
