#pragma once

#include "engine/render/camera.h"

namespace nursery {

/// Where the screen's edges lie in the world. All but `FindCamera` throw when there is no camera.
class GetScreen {
public:
    /// The main camera. In this engine any enabled camera is that, whatever its name.
    static Ref<Camera> FindCamera() { return Camera::Main(); }

    static float left() { return FindCamera()->View().min.x; }
    static float right() { return FindCamera()->View().max.x; }
    static float bottom() { return FindCamera()->View().min.y; }
    static float top() { return FindCamera()->View().max.y; }
    static float width() { return FindCamera()->View().Size().x; }
    static float height() { return FindCamera()->View().Size().y; }

    /// The corners of a camera's view, at the camera's own z.
    static Vec3 MinWorld(const Camera& cam) { return {cam.View().min, cam.transform().Position().z}; }
    static Vec3 MaxWorld(const Camera& cam) { return {cam.View().max, cam.transform().Position().z}; }

    /// The point's z counts from the camera.
    static Vec3 ScreenToWorldPoint(Vec3 point) {
        const Ref<Camera> camera = FindCamera();
        return {camera->ScreenToWorld(point), camera->transform().Position().z + point.z};
    }
    static Vec2 WorldToScreenPoint(Vec2 point) { return FindCamera()->WorldToScreen(point); }
};

}  // namespace nursery
