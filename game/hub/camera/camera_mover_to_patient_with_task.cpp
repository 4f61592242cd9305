/*
 * Once the characters are placed, sets the camera at once on a baby that is up, preferring one
 * with a task. It relies on the placer having given start points before it raises its event.
 */
#include "game/hub/camera/camera_mover_to_patient_with_task.h"

#include "engine/render/camera.h"
#include "game/hub/babies/character_placer.h"

namespace nursery::hub {

void CameraMoverToPatientWithTask::OnEnable() {
    CharacterPlacer::OnPlaceAllCharacters += Bind(this, &CameraMoverToPatientWithTask::PlaceCamera);
}

void CameraMoverToPatientWithTask::OnDisable() {
    CharacterPlacer::OnPlaceAllCharacters -= Bind(this, &CameraMoverToPatientWithTask::PlaceCamera);
}

void CameraMoverToPatientWithTask::PlaceCamera() {
    // A copy, because the filter below removes entries and the scene's list must stay whole.
    auto awake = _babySelectMenus;
    // Babies in bed were given no start point.
    std::erase_if(awake, [](const auto& baby) { return !baby->template Get<BabyMovement>().startPoint(); });
    // With everyone in bed the camera stays where it is.
    if (awake.empty()) return;
    const auto needy = std::ranges::find_if(awake, [](const auto& baby) { return baby->task() != Task::None; });
    _babyWithTask = needy == awake.end() ? Ref<BabySelectMenu>() : *needy;
    const float babyX = (_babyWithTask ? _babyWithTask : awake.front())->transform().Position().x;

    Camera& camera = *Camera::Main();
    const float halfWidth = camera.HalfSize().x;
    // Keeps the view inside the house: with ends at 0 and 40 and a half width of 5, a baby at 2
    // gives 5. The house must be at least as wide as the view, since `std::clamp` needs ordered
    // bounds.
    const float x = std::clamp(babyX, _leftBorder->Position().x + halfWidth, _rightBorder->Position().x - halfWidth);
    camera.transform().SetPosition(Vec2(x, camera.transform().Position().y));
}

}  // namespace nursery::hub
