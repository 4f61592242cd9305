#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace nursery {

/// Implemented by an `Object`, such as a dialog or the banner, that must never share the screen with one above it.
class IOrderedView {
public:
    virtual ~IOrderedView() = default;

    /// The view decides what hiding means. It may add and remove views, itself included.
    virtual void OnVisibilityChanged(bool visible) = 0;

    // Short for the manager's operations on this view.
    void AddView(int order = 0);
    void RemoveView();
};

/// The stack of views. Those of the highest order are visible and all others hidden; during a full-screen ad all are
/// hidden. It holds them weakly: one that is destroyed without leaving is dropped with a warning.
class OrderedViewsManager {
public:
    class ViewNode;
    using NodePtr = std::shared_ptr<ViewNode>;

    /// Registers the view, or moves it. Order 0 means above all the others.
    static void AddView(Ref<IOrderedView> view, int order = 0);
    static void RemoveView(Ref<IOrderedView> view);

    /// Tells each view whose visibility has changed. A simple refresh looks only at the two highest orders.
    static void Refresh(bool simple = false);
    static void SetVisibility(bool visible);
    static void OnFullscreenAdVisibilityChanged(bool adVisible) { SetVisibility(!adVisible); }

    static bool IsVisibilityAny();
    static int GetNextOrder();

    /// Null while the stack is empty.
    static NodePtr topNode();
    static NodePtr lowestNode();

private:
    /// From the top down.
    static std::vector<NodePtr>& Nodes();
    static NodePtr FindDroppingLost(const Ref<IOrderedView>& view);
    static NodePtr Insert(const Ref<IOrderedView>& view, int order);
    static bool RefreshPass(bool simple);
};

/// A view's place in the stack.
class OrderedViewsManager::ViewNode {
public:
    ViewNode(Ref<IOrderedView> view, int viewOrder) : order(viewOrder), weakVal(view) {}

    const int order;

    Ref<IOrderedView> value() const { return weakVal; }
    bool Equals(const Ref<IOrderedView>& view) const { return weakVal && weakVal == view; }
    bool IsLinked() const;

    /// The neighbours, or null.
    NodePtr up() const { return Neighbour(-1); }
    NodePtr down() const { return Neighbour(1); }

    /// Link a new node directly above and directly below this one.
    NodePtr InsertBefore(Ref<IOrderedView> view, int newOrder) const { return InsertAt(0, view, newOrder); }
    NodePtr InsertAfter(Ref<IOrderedView> view, int newOrder) const { return InsertAt(1, view, newOrder); }
    /// Unlinks it, and tells whether it was the top.
    bool Delete();

    /// Warns when the view is gone.
    bool IsLost() const;
    /// False when the view is gone or throws. Unless forced, a view is not told what it was told last.
    bool TryVisibilityChange(bool visible, bool force);

private:
    std::ptrdiff_t Position() const;
    NodePtr Neighbour(int offset) const;
    NodePtr InsertAt(int offset, Ref<IOrderedView> view, int newOrder) const;

    Ref<IOrderedView> weakVal;
    bool _visible = false;
};

}  // namespace nursery
