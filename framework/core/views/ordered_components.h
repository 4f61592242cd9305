#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/core/views/ordered_views_manager.h"

namespace nursery {

/// Makes a plain object an ordered view: it joins the stack when activated, and the stack deactivates it while
/// another view is above it.
class OrderedGameObject final : public Component, public IOrderedView {
public:
    int order = 0;
    /// False while the stack itself switches the object, which then keeps its place.
    bool naturalChange = true;
    Event<> OnShown;
    Event<> OnHide;

    void OnVisibilityChanged(bool visible) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { RemoveView(); }
};

class IExternalLinkView {
public:
    virtual ~IExternalLinkView() = default;

    virtual bool IsStatic() const = 0;
    virtual void Show(bool visible) = 0;
};

/// An ordered view whose showing and hiding the scene supplies. A static one lies beneath all ordinary views.
class ExternalLinkComponent final : public Component, public IOrderedView, public IExternalLinkView {
public:
    bool is_static = false;
    Event<> OnExternalLinkHide;
    Event<> OnExternalLinkShow;

    bool IsStatic() const override { return is_static; }
    void Show(bool visible) override { (visible ? OnExternalLinkShow : OnExternalLinkHide).Raise(); }
    void OnVisibilityChanged(bool visible) override { Show(visible); }

private:
    static constexpr int kStaticOrder = -100;

    void OnEnable() override { AddView(is_static ? kStaticOrder : 0); }
    void OnDisable() override { RemoveView(); }
};

/// Links join the ordered views by themselves, so there is nothing left for these to do.
class ExternalLinksManager {
public:
    static void AddLink(IExternalLinkView& /*link*/) {}
    static void DeleteLink(IExternalLinkView& /*link*/) {}
};

}  // namespace nursery
