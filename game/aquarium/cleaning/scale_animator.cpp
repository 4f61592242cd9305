/*
 * Keeps a list of open targets and a list of their pulses in step while targets are taken out one
 * at a time. Play announces the start and runs the pulses that remain, a tap on a target lets them
 * run out, and the tool's own event starts them again. Trash is dropped when it is thrown and the
 * rest restart once the net is home, whereas duckweed does both when a fade completes. Removal
 * goes by index, so Init must fill both lists in the same order.
 */
#include "game/aquarium/cleaning/scale_animator.h"

#include <algorithm>

#include "game/aquarium/cleaning/clickable_item.h"
#include "game/aquarium/cleaning/duckweed_fade.h"
#include "game/aquarium/cleaning/net_movement.h"
#include "game/aquarium/kit/tweener_animation.h"

namespace nursery::aquarium {

void ScaleAnimator::SubscribeEvents() {
    if (_scaleAnimationActivator) _scaleAnimationActivator->Completed += Bind(this, &ScaleAnimator::Play);
}

void ScaleAnimator::UnsubscribeEvents() {
    if (_scaleAnimationActivator) _scaleAnimationActivator->Completed -= Bind(this, &ScaleAnimator::Play);
}

void ScaleAnimator::Play() {
    // Raised even when no pulse is left, so it is no sign that a target remains.
    Starting.Raise();
    for (const auto& pulse : ScaleAnimations) {
        if (pulse) pulse->Play();
    }
}

void ScaleAnimator::PlayLastTime(ClickableItem&) {
    for (const auto& pulse : ScaleAnimations) {
        if (pulse) pulse->PlayLastTime();
    }
}

void ScaleAnimator::RemoveCurrent(std::vector<Ref<ClickableItem>>& targets) {
    ClickableItem* current = ClickableItem::CurrentClickableItem();
    const auto found = std::ranges::find(targets, Ref<ClickableItem>(current));
    // The null test matters too: with no current target, the search could still match an empty
    // entry in the list.
    if (!current || found == targets.end()) return;
    // Has to come off now, since UnsubscribeEvents walks the list and won't meet this target
    // again.
    current->Clicked -= Bind(this, &ScaleAnimator::PlayLastTime);
    // Taken before the erase, which invalidates the iterator. Dropping the second of three targets
    // gives index 1, and erasing pulse 1 as well keeps the third pair together.
    const auto index = found - targets.begin();
    targets.erase(found);
    if (index < static_cast<std::ptrdiff_t>(ScaleAnimations.size()))
        ScaleAnimations.erase(ScaleAnimations.begin() + index);
}

void ScaleTrashAnimator::Init() {
    // A target without a pulse still gets an entry, an empty one that Play and PlayLastTime skip,
    // because the indices must match.
    for (const auto& trash : _clickableItems) ScaleAnimations.emplace_back(trash->Pulse());
}

void ScaleTrashAnimator::SubscribeEvents() {
    ScaleAnimator::SubscribeEvents();
    _netMovement->Thrown += Bind(this, &ScaleTrashAnimator::Remove);
    _netMovement->Completed += Bind(this, &ScaleAnimator::Play);
    for (const auto& trash : _clickableItems) trash->Clicked += Bind(this, &ScaleAnimator::PlayLastTime);
}

void ScaleTrashAnimator::UnsubscribeEvents() {
    ScaleAnimator::UnsubscribeEvents();
    if (_netMovement) {
        _netMovement->Thrown -= Bind(this, &ScaleTrashAnimator::Remove);
        _netMovement->Completed -= Bind(this, &ScaleAnimator::Play);
    }
    for (const auto& trash : _clickableItems) {
        if (trash) trash->Clicked -= Bind(this, &ScaleAnimator::PlayLastTime);
    }
}

void ScaleDuckweedAnimator::Init() {
    // The fades may not have woken yet, so their own links are looked up where they are unset.
    for (const auto& fade : _duckweedFadeAnimations) {
        ClickableItem* duckweed = fade->GetClickableDuckweed();
        ScaleAnimation* pulse = fade->GetScaleAnimation();
        _clickableItems.emplace_back(duckweed ? duckweed : fade->object().Find<ClickableItem>());
        ScaleAnimations.emplace_back(pulse ? pulse : fade->object().Find<ScaleAnimation>());
    }
}

void ScaleDuckweedAnimator::SubscribeEvents() {
    ScaleAnimator::SubscribeEvents();
    for (const auto& fade : _duckweedFadeAnimations)
        fade->Completed += Bind(this, &ScaleDuckweedAnimator::RemoveAndPlay);
    for (const auto& duckweed : _clickableItems) duckweed->Clicked += Bind(this, &ScaleAnimator::PlayLastTime);
}

void ScaleDuckweedAnimator::UnsubscribeEvents() {
    ScaleAnimator::UnsubscribeEvents();
    for (const auto& fade : _duckweedFadeAnimations) {
        if (fade) fade->Completed -= Bind(this, &ScaleDuckweedAnimator::RemoveAndPlay);
    }
    for (const auto& duckweed : _clickableItems) {
        if (duckweed) duckweed->Clicked -= Bind(this, &ScaleAnimator::PlayLastTime);
    }
}

void ScaleDuckweedAnimator::RemoveAndPlay() {
    // The faded duckweed has to leave first, or Play would start its pulse again.
    RemoveCurrent(_clickableItems);
    Play();
}

}  // namespace nursery::aquarium
