#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "game/aquarium/kit/item_renderer.h"

namespace nursery::aquarium {

/// Turns the presses and releases of a set of icons into movement: it lifts the pressed icon out of its inventory,
/// lets it follow the finger, and puts it back.
class PurchasableItemControl : public Component {
public:
    // Set by the scene.
    Icons _purchasableItems;

    /// The icon being dragged or chosen.
    Ref<PurchasableItem> CurrentPurchasableItem;
    /// The icon whose home was stored last.
    Ref<Transform> CurrentPurchasableItemTransform;

protected:
    virtual void Init() { _camera = Camera::Main(); }
    virtual void SubscribeEvents();
    virtual void UnsubscribeEvents();
    virtual void OnDragging(PurchasableItem& icon) = 0;
    virtual void OnDropped() = 0;
    virtual Routine FollowMousePosition() = 0;

    void SaveCurrentPurchasableItemStartData();
    /// Takes the icon out of its inventory and starts following.
    void Drag();
    /// Puts the last lifted icon back home; nothing when none was lifted.
    void SetPurchasableItemStartData();
    void StopFollowing() { _followRoutine.Stop(); }
    bool HasFollowed() const { return _hasFollowed; }
    /// From the finger to the icon, in the world.
    Vec2 GetOffset() const;
    Vec2 PointerWorldPosition() const;

private:
    void Wake() override { Init(); }
    void OnEnable() override { SubscribeEvents(); }
    void OnDisable() override { UnsubscribeEvents(); }

    Ref<Camera> _camera;
    Ref<SceneObject> _currentPurchasableItemStartParent;
    Vec2 _currentPurchasableItemStartPosition{0};
    Vec2 _currentPurchasableItemStartScale{1};
    RoutineHandle _followRoutine;
    bool _hasFollowed = false;
};

/// A tool that works while it is dragged, such as a sponge, with no place to land.
class Draggable final : public PurchasableItemControl {
protected:
    void OnDragging(PurchasableItem& icon) override;
    void OnDropped() override;
    Routine FollowMousePosition() override;
};

}  // namespace nursery::aquarium
