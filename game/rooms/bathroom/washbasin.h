#pragma once

#include "game/state/scene_kit/button_collider.h"

namespace nursery::bathroom {

/// A tap on the washbasin turns its handles, and then its water on or off.
class Washbasin final : public Component {
public:
    // Set by the scene.
    Ref<ButtonCollider> ButoonOnWather;
    Ref<Transform> LeftCrane;
    Ref<Transform> RightCrane;
    Ref<SceneObject> Wather;

private:
    void OnEnable() override { ButoonOnWather->onClick += Bind(this, &Washbasin::OnBtnCraneClick); }
    void OnDisable() override;
    void OnBtnCraneClick();
    void SwitchWater();

    bool IsWather = false;
    bool IsRotate = false;
};

}  // namespace nursery::bathroom
