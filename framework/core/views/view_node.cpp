/*
 * Finds, links and unlinks nodes in the stack's shared vector, and passes visibility on to the
 * views. A node stores no index or neighbours: each lookup searches the vector again, so a node
 * stays usable while others come and go.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "framework/core/logging/catched_exception.h"
#include "framework/core/views/ordered_views_manager.h"

namespace nursery {

using ViewNode = OrderedViewsManager::ViewNode;

std::ptrdiff_t ViewNode::Position() const {
    return std::find_if(Nodes().begin(), Nodes().end(), [this](auto& node) { return node.get() == this; }) -
           Nodes().begin();
}

bool ViewNode::IsLinked() const {
    return Position() < std::ssize(Nodes());
}

OrderedViewsManager::NodePtr ViewNode::Neighbour(int offset) const {
    // An unlinked node's position equals the size, so without the IsLinked test its upper
    // neighbour would be the last node.
    const auto position = Position() + offset;
    return IsLinked() && position >= 0 && position < std::ssize(Nodes()) ? Nodes().begin()[position] : nullptr;
}

OrderedViewsManager::NodePtr ViewNode::InsertAt(int offset, Ref<IOrderedView> view, int newOrder) const {
    // For an unlinked node, the cap at the size appends at the bottom.
    const auto position = std::min(Position() + offset, std::ssize(Nodes()));
    return *Nodes().insert(Nodes().begin() + position, std::make_shared<ViewNode>(view, newOrder));
}

bool ViewNode::Delete() {
    if (!IsLinked()) return false;
    const auto position = Position();
    Nodes().erase(Nodes().begin() + position);
    return position == 0;
}

bool ViewNode::IsLost() const {
    if (weakVal) return false;
    Log::Warning(
        "Ordered Views: The view with order {} was removed from memory before `this.RemoveView()` was called.\n"
        "Please check if you forgot to call `this.RemoveView()` in the view's life cycle.",
        order);
    return true;
}

bool ViewNode::TryVisibilityChange(bool visible, bool force) {
    if (!weakVal) return false;
    // Recorded before the call, so a refresh that the view sets off from inside it does not tell
    // it the same again. A new node counts as hidden.
    if (std::exchange(_visible, visible) == visible && !force) return true;
    return Utils::Attempt("Ordered View", [&] { weakVal->OnVisibilityChanged(visible); });
}

}  // namespace nursery
