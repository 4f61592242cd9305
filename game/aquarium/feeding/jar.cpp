/*
 * Takes the food jar from landing to closed again. JarClickableItem joins two conditions, a jar in
 * place and a finished swim, and raises Prepared when the second one arrives. Prepared keeps
 * JarScaleAnimation's pulse going; a tap raises Clicked, which stops the pulse and makes
 * JarAnimator open the jar. The clip's events then drive the pour and the closing. Closed clears
 * the usable state, so the jar must be made usable again before another tap counts.
 */
#include "game/aquarium/feeding/jar.h"

#include "game/aquarium/feeding/fish.h"
#include "game/aquarium/kit/draggable_and_droppable.h"
#include "game/aquarium/kit/purchasable_item_panel.h"

namespace nursery::aquarium {

void JarClickableItem::Wake() {
    _jarAnimator = Get<JarAnimator>();
}

void JarClickableItem::OnEnable() {
    _draggableAndDroppable->SetInPlace += Bind(this, &JarClickableItem::OnPurchasableItemSetInPlace);
    _purchasableItemPanel->Changing += Bind(this, &JarClickableItem::OnPurchasableItemResetFromPlace);
    _fishMovement->OnEndMove += Bind(this, &JarClickableItem::SetUsableState);
    _jarAnimator->Closed += Bind(this, &JarClickableItem::ResetUsableState);
}

void JarClickableItem::OnDisable() {
    if (_draggableAndDroppable) {
        _draggableAndDroppable->SetInPlace -= Bind(this, &JarClickableItem::OnPurchasableItemSetInPlace);
    }
    if (_purchasableItemPanel) {
        _purchasableItemPanel->Changing -= Bind(this, &JarClickableItem::OnPurchasableItemResetFromPlace);
    }
    if (_fishMovement) _fishMovement->OnEndMove -= Bind(this, &JarClickableItem::SetUsableState);
    if (_jarAnimator) _jarAnimator->Closed -= Bind(this, &JarClickableItem::ResetUsableState);
}

void JarClickableItem::OnPurchasableItemSetInPlace() {
    _isSetInPlace = true;
    if (_canBeUsed) Prepared.Raise();
}

void JarClickableItem::SetUsableState() {
    _canBeUsed = true;
    if (_isSetInPlace) Prepared.Raise();
}

// Raises Prepared from the flags as they stand, because ChangeSetInPlaceState and
// ChangeCanBeUsedState set them without raising anything.
void JarClickableItem::CheckPreparingState() {
    if (_isSetInPlace && _canBeUsed) Prepared.Raise();
}

// The opening test is needed because _canBeUsed stays true until Closed: without it a second tap
// would raise Clicked while the jar is still pouring.
bool JarClickableItem::IsTakingTouches() const {
    return _isSetInPlace && _canBeUsed && !_jarAnimator->IsOpening();
}

void JarClickableItem::OnPointerClick(const PointerEvent&) {
    if (IsTakingTouches()) Clicked.Raise();
}

void JarAnimator::Init() {
    ObjectAnimator::Init();
    _jarClickableItem = Get<JarClickableItem>();
    SetSpeedMultiplier(_openSpeedMultiplier);
    GetAnimator().OnEvent("OnPoured", Bind(this, &JarAnimator::OnPoured));
    GetAnimator().OnEvent("OnClosing", Bind(this, &JarAnimator::OnClosing));
    GetAnimator().OnEvent("OnClosed", Bind(this, &JarAnimator::OnClosed));
}

void JarAnimator::OnEnable() {
    _jarClickableItem->Clicked += Bind(this, &JarAnimator::Open);
    _purchasableItemPanel->Changing += Bind(this, &JarAnimator::SetDefault);
}

void JarAnimator::OnDisable() {
    if (_jarClickableItem) _jarClickableItem->Clicked -= Bind(this, &JarAnimator::Open);
    if (_purchasableItemPanel) _purchasableItemPanel->Changing -= Bind(this, &JarAnimator::SetDefault);
}

void JarAnimator::Open() {
    _isOpening = true;
    GetAnimator().SetTrigger(OpenTrigger);
}

void JarAnimator::SetDefault() {
    // Changing also arrives while the jar is shut; the trigger is then left alone.
    if (!_isOpening) return;
    _isOpening = false;
    GetAnimator().SetTrigger(DefaultTrigger);
}

void JarAnimator::OnPoured() {
    // A pour that the clip reaches just after a change of category has no jar left to pour from.
    if (_isOpening) Poured.Raise();
}

void JarAnimator::OnClosed() {
    // _isOpening is still true while Closed is raised, so taps stay refused until ResetUsableState
    // has cleared _canBeUsed.
    Closed.Raise();
    SetDefault();
}

void JarScaleAnimation::Init() {
    ItemScaleAnimation::Init();
    _jarClickableItem = Get<JarClickableItem>();
}

void JarScaleAnimation::SubscribeEvents() {
    ItemScaleAnimation::SubscribeEvents();
    _jarClickableItem->Prepared += Bind(this, &JarScaleAnimation::OnClickableJarPrepared);
    _jarClickableItem->Clicked += Bind(this, &JarScaleAnimation::Stop);
}

void JarScaleAnimation::UnsubscribeEvents() {
    ItemScaleAnimation::UnsubscribeEvents();
    if (!_jarClickableItem) return;
    _jarClickableItem->Prepared -= Bind(this, &JarScaleAnimation::OnClickableJarPrepared);
    _jarClickableItem->Clicked -= Bind(this, &JarScaleAnimation::Stop);
}

void JarScaleAnimation::OnClickableJarPrepared() {
    // Set even when a landing pulse is already running: that pulse is not restarted, but LoopEnded
    // now lets it go on past its second loop.
    _mustBeLooped = true;
    if (!_tweener.IsPlaying()) Play();
}

// Ends the earlier pulse with the base class's Stop, since this class's own would clear the
// _mustBeLooped that OnClickableJarPrepared has just set.
void JarScaleAnimation::Play() {
    // The touch and the landing each start a pulse; the first must end, or it would beat and grow for ever.
    ScaleAnimation::Stop();
    Transform& jar = GetTransform();
    // Read after the earlier pulse has been stopped. From a scale of 1 with an increase of 0.2,
    // the jar beats between 1 and 1.2 on both axes.
    StartLocalScale = jar.LocalScale();
    TargetLocalScale = StartLocalScale + Vec2(MaxScaleIncrease());
    _tweener = Tween::Scale(jar, TargetLocalScale, Duration())
                   .Loops(kForever, GetLoopType())
                   .SetEase(GetEase())
                   .OwnedBy(this)
                   .OnLoop(Bind(this, &JarScaleAnimation::LoopEnded));
}

void JarScaleAnimation::LoopEnded(int completedLoops) {
    // Tested at exactly two loops: a pulse that passes this point with the flag set runs until
    // Stop is called.
    if (completedLoops == kShortPulseLoops && !_mustBeLooped) Stop();
}

void JarScaleAnimation::Stop() {
    _mustBeLooped = false;
    ScaleAnimation::Stop();
}

}  // namespace nursery::aquarium
