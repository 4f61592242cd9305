#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace nursery::aquarium {

class ClickableItem;
class PurchasableItemPanel;

/// The net that fetches the trash the child taps: it swings beside the trash, scoops it, lifts it out of the tank
/// with a turn and comes back home.
class NetMovement final : public Component {
public:
    /// The trash rises with the net this long after the scoop.
    static constexpr float kParentingDelay = 0.23f;
    /// The turn ends this long before the net reaches the lift point.
    static constexpr float kTurnLead = 0.1f;

    // Set by the scene.
    Ref<PurchasableItemPanel> _purchasableItemPanel;
    std::vector<Ref<ClickableItem>> _clickableItems;
    /// The point of the net that must end up on the trash.
    Ref<Transform> _centerPointTransform;
    float _throwOutDuration = 0;
    Ease _throwOutMovementEase = Ease::Linear;
    Ease _throwOutRotationEase = Ease::Linear;
    /// From the scoop point to where the net comes in, and to where it lifts the trash out of sight.
    Vec3 _rightPositionOffset{0};
    Vec3 _upPositionOffset{0};
    /// Degrees of the turn while lifting, added to the start angle.
    float _eulerAnglesDelta = 0;
    float _returnDuration = 0;
    Ease _returnEase = Ease::Linear;

    /// Back home; beside the trash; the trash lifted out.
    Event<> Completed;
    Event<> Approached;
    Event<> Thrown;

    int ClickableItemNumber() const { return static_cast<int>(_clickableItems.size()); }

    void ThrowOut(ClickableItem& trash);
    /// Snaps home at once if the net is under way, and tells nobody.
    void Stop();
    void Return();

private:
    enum Waypoint { kBesideTrash = 1, kAtTrash = 2 };

    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

    void WaypointReached(int waypoint);
    void Lift();
    void TakeTrash();
    void PathEnded();

    Tween _tweener;
    Tween _sequence;
    Ref<Transform> _transform;
    Ref<ClickableItem> _trash;
    Vec3 _startPosition{0};
    float _startEulerAngles = 0;
    Vec3 _centerPointPosition{0};
};

/// Draws one sprite of the net above the trash while the net carries it.
class NetLayering final : public Component {
public:
    // Set by the scene.
    Ref<PurchasableItemPanel> _purchasableItemPanel;
    Ref<SpriteRenderer> _targetSpriteRenderer;
    int _defaultOrderInLayer = 0;
    int _requiredOrderInLayer = 0;

    void SetOrderInLayer(int order) { _targetSpriteRenderer->sortingOrder = order; }
    void SetDefaultOrderInLayer() { SetOrderInLayer(_defaultOrderInLayer); }
    void SetRequiredOrderInLayer() { SetOrderInLayer(_requiredOrderInLayer); }

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<NetMovement> _netMovement;
};

}  // namespace nursery::aquarium
