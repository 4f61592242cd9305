/*
 * The badge pulses between its own scale and the swollen one, shrinks to nothing on request, and
 * pulses again once it has grown back.
 */
#include "game/hub/zones/minigame_icon.h"

namespace nursery::hub {

void MinigameIcon::OnAdded() {
    // Taken before a tween touches the scale, as this is the size to return to.
    _restScale = transform().LocalScale().x;
}

void MinigameIcon::Start() {
    // The badge may have been sent away before it starts, and swelling would then bring it back.
    if (!_isAway) Swell();
}

void MinigameIcon::Swell() {
    _tween = Tween::Scale(transform(), kSwollenScale, kSwellSeconds).Yoyo();
}

void MinigameIcon::MakeWay() {
    if (std::exchange(_isAway, true)) return;
    _tween.Kill();
    _tween = Tween::Scale(transform(), 0, kSwellSeconds);
}

void MinigameIcon::ComeBack() {
    if (!std::exchange(_isAway, false)) return;
    _tween.Kill();
    _tween = Tween::Scale(transform(), _restScale, kSwellSeconds).OnComplete(Bind(this, &MinigameIcon::Swell));
}

}  // namespace nursery::hub
