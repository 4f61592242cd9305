/*
 * Keeps the views in one list sorted by order and tells them whether they are visible. Adding or
 * removing a view changes the list first and then refreshes it: each pass walks the nodes, shows
 * those that share the top order, hides the rest and starts again when it had to drop a node. A
 * global switch, which starts off while a fullscreen ad is showing, hides everything without
 * emptying the list. Views may change the stack while they are being told, so the walks run over
 * copies.
 */
#include "framework/core/views/ordered_views_manager.h"

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "framework/core/ads/ads_interop.h"

namespace nursery {

namespace {

struct ViewStack {
    ViewStack() {
        AdsInterop::OnFullscreenAdVisibilityChanged() += &OrderedViewsManager::OnFullscreenAdVisibilityChanged;
    }

    // Highest order first and, among equal orders, the newest first.
    std::vector<OrderedViewsManager::NodePtr> nodes;
    bool global_visible = !AdsInterop::isFullscreenAdVisible();
};

void LogLowOrder(int order, const OrderedViewsManager::ViewNode& top) {
    // The top view may be gone while its node remains; its name is then logged as empty.
    const IOrderedView* topView = top.value().get();
    Log::Info("Ordered Views: You added new View with low order and call hide.\nYour order: {} < top order: {} of {}",
              order, top.order, topView ? TypeName(typeid(*topView)) : "");
}

}  // namespace

void IOrderedView::AddView(int order) {
    OrderedViewsManager::AddView(this, order);
}

void IOrderedView::RemoveView() {
    OrderedViewsManager::RemoveView(this);
}

std::vector<OrderedViewsManager::NodePtr>& OrderedViewsManager::Nodes() {
    return Immortal<ViewStack>().nodes;
}

OrderedViewsManager::NodePtr OrderedViewsManager::topNode() {
    return Nodes().empty() ? nullptr : Nodes().front();
}

OrderedViewsManager::NodePtr OrderedViewsManager::lowestNode() {
    return Nodes().empty() ? nullptr : Nodes().back();
}

bool OrderedViewsManager::IsVisibilityAny() {
    return Immortal<ViewStack>().global_visible && !Nodes().empty();
}

int OrderedViewsManager::GetNextOrder() {
    // Orders given out this way start at 1 in an empty stack.
    return Nodes().empty() ? 1 : topNode()->order + 1;
}

void OrderedViewsManager::SetVisibility(bool visible) {
    // Setting the value it already has tells no view anything.
    if (std::exchange(Immortal<ViewStack>().global_visible, visible) != visible) Refresh();
}

void OrderedViewsManager::AddView(Ref<IOrderedView> view, int order) {
    if (!view) return Log::Error("Ordered Views: You trying add is NULL");
    if (const NodePtr present = FindDroppingLost(view)) {
        // Order 0 means on top; a view already in the stack that is asked to stay where it is only refreshes.
        const NodePtr top = topNode();
        // With a top order of 5, a view at 5 asked for 0 stays, even if another view shares that
        // order; a view at 3 is taken out and put back at 6.
        if (present->order == (order == 0 && top ? top->order : order)) return Refresh();
        present->Delete();
    }
    const NodePtr node = Insert(view, order == 0 ? GetNextOrder() : order);
    const bool isOnTop = node == topNode();
    // Worked out before the refresh, in which views may change the stack. For the same reason the
    // node must still be linked when it is told afterwards.
    const bool startsHidden = !isOnTop || !IsVisibilityAny();
    if (!isOnTop) LogLowOrder(node->order, *topNode());
    Refresh();
    // A new view has shown itself already, so it must hear the "false" that its node starts with.
    if (startsHidden && node->IsLinked() && !node->TryVisibilityChange(false, true)) node->Delete();
}

void OrderedViewsManager::RemoveView(Ref<IOrderedView> view) {
    if (!view) return Log::Error("Ordered Views: You trying remove is NULL view");
    const NodePtr top = topNode();
    if (const NodePtr node = FindDroppingLost(view)) node->Delete();
    // Removing a view below the top leaves the visible ones as they were, so only a new top needs
    // a refresh.
    if (top != topNode()) Refresh();
}

OrderedViewsManager::NodePtr OrderedViewsManager::FindDroppingLost(const Ref<IOrderedView>& view) {
    // Deleting a node changes the list, hence the copy. The walk ends at the match, so lost nodes
    // behind it stay until a later walk.
    for (const NodePtr& node : std::vector(Nodes())) {
        if (node->Equals(view)) return node;
        if (node->IsLost()) node->Delete();
    }
    return nullptr;
}

OrderedViewsManager::NodePtr OrderedViewsManager::Insert(const Ref<IOrderedView>& view, int order) {
    for (const NodePtr& node : Nodes()) {
        // Stopping at an equal order puts the newcomer ahead of its equals: 4 goes between 5 and
        // 3, and a second 5 goes before the first.
        if (node->order <= order) return node->InsertBefore(view, order);
    }
    return Nodes().emplace_back(std::make_shared<ViewNode>(view, order));
}

void OrderedViewsManager::Refresh(bool simple) {
    // Passes repeat until one drops nothing, since views told earlier may have been judged by a
    // top that is now gone.
    while (!RefreshPass(simple)) {
    }
}

/// False when it had to drop a node, which may have changed the top.
bool OrderedViewsManager::RefreshPass(bool simple) {
    int ordersMet = 0;
    NodePtr previous;
    // A copy, and the top asked for anew each time: a view that is told may change the stack.
    for (const NodePtr& node : std::vector(Nodes())) {
        // A view told earlier in this pass may have removed this node from the stack, though the
        // copy still holds it.
        if (!node->IsLinked()) continue;
        if (!previous || previous->order != node->order) ++ordersMet;
        // A simple refresh tells only the two highest orders: with 9, 9, 5 and 2 it stops before
        // the 2. While nothing may be visible it goes through the whole list, so that every view
        // is hidden.
        if (simple && IsVisibilityAny() && ordersMet > 2) break;
        previous = node;
        // Equal orders are shown together: with 7, 7 and 4 both sevens are visible. A node whose
        // view is lost or cannot be told is dropped.
        if (node->IsLost() || !node->TryVisibilityChange(IsVisibilityAny() && node->order == topNode()->order, false)) {
            node->Delete();
            return false;
        }
    }
    return true;
}

}  // namespace nursery
