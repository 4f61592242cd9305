/*
 * Toggles the tank's row of scene buttons on a tap, one button at a time, and lets each button
 * load its scene. The routine ignores further taps until the whole row is done.
 */
#include "game/aquarium/entry/aquarium.h"

#include "engine/tween/tween.h"
#include "framework/services/audio/audio_controller.h"
#include "framework/services/scenes/scene_loader.h"

namespace nursery::aquarium {
namespace {

constexpr float kPopFrom = 0.4f;
constexpr float kPopSeconds = 0.25f;

}  // namespace

void Aquarium::Wake() {
    // Taken before any pop shrinks a button, and kept in the order of _buttons, since Pop uses one
    // index for both.
    for (const Ref<SceneObject>& button : _buttons) _restScales.push_back(button->transform().LocalScale());
}

void Aquarium::OnPointerClick(const PointerEvent&) {
    if (!_isInteractive) return;
    AudioController::PlaySound("Button - Click");
    StartRoutine(ShowButtons(!_isShowButtons));
}

Routine Aquarium::ShowButtons(bool isShown) {
    _isInteractive = false;
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        if (i % 2 == 1) AudioController::PlaySound("knopka");
        _buttons[i]->SetActive(isShown);
        if (isShown) Pop(i);
        // Four buttons keep the tank locked for 4 x 0.1 = 0.4 seconds.
        co_await Seconds(kButtonSeconds);
    }
    _isInteractive = true;
    _isShowButtons = isShown;
}

void Aquarium::Pop(std::size_t index) const {
    Transform& place = _buttons[index]->transform();
    // A pop still running would go on writing the scale that is reset next.
    Tween::KillOn(place);
    place.SetLocalScale(_restScales[index] * kPopFrom);
    Tween::Scale(place, _restScales[index], kPopSeconds).SetEase(Ease::OutBack);
}

void AquariumButton::OnPointerClick(const PointerEvent&) {
    if (!SceneLoader::IsLoadingLevel()) SceneLoader::SwitchToScene(_targetScene, -1);  // Else a second finger.
}

}  // namespace nursery::aquarium
