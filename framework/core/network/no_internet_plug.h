#pragma once

#include "engine/input/handlers.h"
#include "engine/scene/component.h"

namespace nursery {

/// Shows a placeholder while the device is offline. It looks once a second of game time.
class NoInternetPlug final : public Component, public IPointerDownHandler {
public:
    /// May be empty.
    Ref<SceneObject> plug;
    /// Do nothing in a game that downloads no content.
    bool forAssetBundlesOnly = false;

    void Refresh();

    void OnPointerDown(const PointerEvent&) override;

private:
    void OnEnable() override;
    void OnDisable() override { _action.Stop(); }

    RoutineHandle _action;
};

}  // namespace nursery
