/*
 * Turns the active renderers into a flat list in drawing order. Collect first fills tables of
 * groups, overlays and depths, sorted by object so that MakeNode can search them by halves. It
 * then makes nodes for the groups and the visible renderers, sorts them by the group that holds
 * them, and has Emit walk the groups from the outermost in. Tables, nodes and items are members
 * that each Collect refills.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <tuple>

namespace nursery {
namespace {

const SceneObject* ObjectOf(const SortingGroup* group) {
    return &group->object();
}

MaskInteraction OwnOr(MaskInteraction own, MaskInteraction inherited) {
    return own == MaskInteraction::None ? inherited : own;
}

}  // namespace

std::span<const DrawList::Item> DrawList::Collect(const std::optional<Rect>& worldView, const Rect& screen) {
    FindGroupsAndOverlays();
    FindDepths();
    _nodes.clear();
    // Groups go in before any renderer, so that a group's node number is also its index in
    // _groups, which Emit relies on.
    for (const auto* group : _groups) _nodes.push_back(MakeNode(group->object(), group->sortingOrder, nullptr));
    Renderer::ForEachListed([&](Renderer& renderer) {
        if (!renderer.IsActiveAndEnabled() || !renderer.DrawsItself()) return;
        const Node node = MakeNode(renderer.object(), renderer.sortingOrder, &renderer);
        // Without a world view, only what belongs to an overlay can be added.
        const std::optional<Rect> view = node.isOverlay ? screen : worldView;
        if (renderer.IsOverlay() || (view && view->Overlaps(renderer.Bounds()))) _nodes.push_back(node);
    });
    // The holding group comes first in the key, so that Emit finds its members side by side.
    // Within a group the world precedes overlays, then lower orders and greater z go first. The
    // number settles ties, as this sort is not stable.
    std::ranges::sort(_nodes, {}, [](const Node& node) {
        return std::tuple(node.group, node.isOverlay, node.order, -node.z, node.treeOrder, node.number);
    });
    _items.clear();
    Emit(kNoGroup, MaskInteraction::None);
    // The span looks into _items, so it holds only until the next Collect.
    return _items;
}

void DrawList::FindGroupsAndOverlays() {
    _groups.clear();
    SortingGroup::ForEachListed([this](SortingGroup& group) {
        if (group.IsActiveAndEnabled()) _groups.push_back(&group);
    });
    std::ranges::sort(_groups, {}, ObjectOf);

    _overlays.clear();
    Renderer::ForEachListed([this](const Renderer& renderer) {
        if (renderer.IsActiveAndEnabled() && renderer.IsOverlay()) _overlays.push_back(&renderer.object());
    });
    std::ranges::sort(_overlays);
}

void DrawList::FindDepths() {
    _depths.clear();
    SortingDepth::ForEachListed([this](const SortingDepth& depth) {
        if (depth.IsActiveAndEnabled() && depth.order) _depths.emplace_back(&depth.object(), *depth.order);
    });
    std::ranges::sort(_depths);
}

DrawList::Node DrawList::MakeNode(const SceneObject& object, int order, Renderer* renderer) const {
    const float z = object.transform().Position().z;
    // NaN would break the ordering that the sort needs, so it counts as 0.
    Node node{kNoGroup, false, order, std::isnan(z) ? 0 : z, object.TreeOrder(), int(_nodes.size()), renderer};
    std::optional<int> depth;
    // Climbs towards the root, where the nearest group wins. A depth counts only if it is met
    // before that group: with a depth of 5 on the group's own object, the group's node takes 5 and
    // the renderers inside keep their own orders. A group's node does not take itself as its
    // holder.
    for (const SceneObject* at = &object; at && !node.isOverlay; at = at->parent()) {
        const bool isThisGroup = at == &object && !renderer;
        if (node.group == kNoGroup && !isThisGroup) node.group = GroupOn(at);
        if (node.group == kNoGroup && !depth) depth = DepthOn(at);
        // The search ends at an overlay: a group of the world cannot hold what is drawn over the world.
        node.isOverlay = std::ranges::binary_search(_overlays, at);
    }
    node.order = depth.value_or(order);
    return node;
}

int DrawList::GroupOn(const SceneObject* object) const {
    const auto found = std::ranges::lower_bound(_groups, object, {}, ObjectOf);
    return found != _groups.end() && ObjectOf(*found) == object ? int(found - _groups.begin()) : kNoGroup;
}

std::optional<int> DrawList::DepthOn(const SceneObject* object) const {
    const auto found = std::ranges::lower_bound(_depths, object, {}, [](const auto& depth) { return depth.first; });
    return found != _depths.end() && found->first == object ? std::optional(found->second) : std::nullopt;
}

void DrawList::Emit(int group, MaskInteraction inherited) {
    auto node = std::ranges::lower_bound(_nodes, group, {}, &Node::group);
    for (; node != _nodes.end() && node->group == group; ++node) {
        if (node->renderer) {
            _items.push_back({node->renderer, OwnOr(node->renderer->maskInteraction, inherited), node->isOverlay});
        } else {
            // Draws all of the group at this point, so nothing from outside comes between its
            // members. The recursion ends because a group's holder is always further up the tree.
            Emit(node->number, OwnOr(_groups[node->number]->maskInteraction, inherited));
        }
    }
}

}  // namespace nursery
