/*
 * Listens to the clouds while enabled and, on a tap, offers the cloud's baby to the first zone
 * that serves its task.
 */
#include "game/hub/needs/complete_task_by_click_on_cloud.h"

namespace nursery::hub {

void CompleteTaskByClickOnCloud::OnEnable() {
    for (const auto& cloud : _clouds) cloud->OnClicked += Bind(this, &CompleteTaskByClickOnCloud::CloudClicked);
}

void CompleteTaskByClickOnCloud::OnDisable() {
    for (const auto& cloud : _clouds) {
        // A cloud may already be destroyed by now.
        if (cloud) cloud->OnClicked -= Bind(this, &CompleteTaskByClickOnCloud::CloudClicked);
    }
}

void CompleteTaskByClickOnCloud::CloudClicked(NeedCloud& cloud) {
    const auto zone = std::ranges::find_if(_zones, [&cloud](const auto& one) { return one->IsPlaceFor(cloud.task); });
    // The camera stays put if that zone refuses; no other is tried. Each cloud must sit under a
    // Character.
    if (zone == _zones.end() || !(*zone)->TryPlaceCharacter(*cloud.object().FindInParents<Character>())) return;
    _camera->MoveTo((*zone)->transform().Position());
}

}  // namespace nursery::hub
