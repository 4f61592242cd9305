#pragma once

#include "engine/input/handlers.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace nursery::aquarium {

class DuckweedSpriteRendererFadeAnimation;
class NetMovement;
class PurchasableItemPanel;
class ScaleAnimation;
class ScaleAnimator;

/// Something in the tank that a tool fetches when the child taps it. It is inert until its pulser arms it, and the
/// whole tank takes one tap at a time: a tap silences every target until the tool has finished.
class ClickableItem : public Component, public IPointerClickHandler {
public:
    // Set by the scene.
    Ref<PurchasableItemPanel> _purchasableItemPanel;
    Ref<ScaleAnimator> _scaleAnimator;

    Event<ClickableItem&> Clicked;

    /// The target tapped last. A weak handle, so it is none once that target's scene is gone.
    static ClickableItem* CurrentClickableItem() { return _currentClickableItem.get(); }
    static void SetCurrentClickableItem(ClickableItem* item) { _currentClickableItem = item; }
    static bool IsInteractable() { return _interactable; }

    /// The hint pulse on its own object.
    ScaleAnimation* Pulse() const;

    void OnPointerClick(const PointerEvent& event) override;
    bool IsTakingTouches() const override { return _interactable; }

    virtual void Init();
    virtual void SubscribeEvents();
    virtual void UnsubscribeEvents();
    virtual void MakeNonInteractable();
    void MakeInteractable();
    /// Takes the current target out of the game for good, once its tool has dealt with it.
    void MakeNonSelfInteractable();

protected:
    Ref<Collider2D> _collider2D;

private:
    void Wake() override { Init(); }
    void OnEnable() override;
    void OnDisable() override { UnsubscribeEvents(); }

    /// Shared by every target of the tank.
    static inline bool _interactable = false;
    static inline Ref<ClickableItem> _currentClickableItem;
    bool _isDone = false;
};

/// Trash on the sand, fetched by the net. It rides in the net once scooped, and goes back where it lay when the
/// category changes before it is thrown out.
class ClickableTrash final : public ClickableItem {
public:
    // Set by the scene.
    Ref<NetMovement> _netMovement;

    void Init() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void MakeNonInteractable() override;

private:
    Ref<Transform> _transform;
    Ref<SceneObject> _startParent;
    Vec3 _startPosition{0};
    float _startRotation = 0;
};

/// Duckweed that the snail eats; it fades out when the snail has reached it.
class ClickableDuckweed final : public ClickableItem {
public:
    void Init() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

private:
    Ref<DuckweedSpriteRendererFadeAnimation> _spriteRendererFadeAnimation;
};

}  // namespace nursery::aquarium
