#pragma once

#include "engine/input/handlers.h"
#include "game/aquarium/kit/item_scale_animation.h"
#include "game/aquarium/kit/object_animator.h"

namespace nursery::aquarium {

class DraggableAndDroppable;
class FishMovement;
class JarAnimator;
class PurchasableItemPanel;

/// The food jar in its place: it can be tapped once a jar has landed there and the fish has finished a swim, until
/// it has closed again.
class JarClickableItem final : public Component, public IPointerClickHandler {
public:
    // Set by the scene.
    Ref<PurchasableItemPanel> _purchasableItemPanel;
    Ref<DraggableAndDroppable> _draggableAndDroppable;
    Ref<FishMovement> _fishMovement;

    /// In place and usable, in whichever order the two came.
    Event<> Prepared;
    Event<> Clicked;

    void OnPurchasableItemSetInPlace();
    void OnPurchasableItemResetFromPlace() { _isSetInPlace = false; }
    void SetUsableState();
    void ResetUsableState() { _canBeUsed = false; }
    void CheckPreparingState();
    void ChangeSetInPlaceState(bool isSetInPlace) { _isSetInPlace = isSetInPlace; }
    void ChangeCanBeUsedState(bool canBeUsed) { _canBeUsed = canBeUsed; }

    void OnPointerClick(const PointerEvent& event) override;
    bool IsTakingTouches() const override;

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<JarAnimator> _jarAnimator;
    bool _isSetInPlace = false;
    bool _canBeUsed = false;
};

/// Opens the jar when it is tapped, and turns its clip's events into the pour, the closing and the closed jar.
class JarAnimator final : public ObjectAnimator {
public:
    static constexpr const char* OpenTrigger = "Open";
    static constexpr const char* DefaultTrigger = "Default";

    // Set by the scene.
    Ref<PurchasableItemPanel> _purchasableItemPanel;
    float _openSpeedMultiplier = 1;

    Event<> Poured;
    Event<> Closing;
    Event<> Closed;

    bool IsOpening() const { return _isOpening; }

    void Init() override;
    void Open();
    void SetDefault();
    // Called by the jar's clip.
    void OnPoured();
    void OnClosing() { Closing.Raise(); }
    void OnClosed();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<JarClickableItem> _jarClickableItem;
    bool _isOpening = false;
};

/// The jar's pulse: it beats twice when the jar lands, and on until it is tapped once the jar can be used.
class JarScaleAnimation final : public ItemScaleAnimation {
public:
    /// Loops of a pulse that is not kept going.
    static constexpr int kShortPulseLoops = 2;

    void Init() override;
    void Play() override;
    void Stop() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

private:
    void OnClickableJarPrepared();
    void LoopEnded(int completedLoops);

    Ref<JarClickableItem> _jarClickableItem;
    bool _mustBeLooped = false;
};

}  // namespace nursery::aquarium
