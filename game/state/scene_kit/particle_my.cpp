/*
 * Places the effect and restarts its countdown at each activation, then counts down by frame time
 * until it switches the object off.
 */
#include "game/state/scene_kit/particle_my.h"

#include "engine/core/clock.h"
#include "engine/render/camera.h"

namespace nursery {

void ParticleMy::OnEnable() {
    timeToOffObject = TimeToOffObject;
    if (Direction == Achor::None) return;
    const Rect view = Camera::Main()->View();
    transform().SetPosition(Vec3(Direction == Achor::Rigth ? view.max.x : view.min.x, view.min.y, 0));
}

void ParticleMy::Update() {
    // Tests the setting, not the countdown, which may itself reach 0 on its way down.
    if (TimeToOffObject == 0) return;
    timeToOffObject -= Time::Delta();
    if (timeToOffObject < 0) object().SetActive(false);
}

}  // namespace nursery
