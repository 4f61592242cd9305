#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/ui/controls/slider.h"

namespace nursery {

/// A spot of dirt that the napkin rubs away. Its object has a collider, and a name that the napkin knows.
class Gam final : public Component {
public:
    // Set by the scene.
    Ref<SpriteRenderer> sprite;
    /// Rises with each pass. May be empty.
    Ref<Slider> progress;
    /// The alpha that one pass takes off.
    float step = 0.2f;
    /// Whether it appears afresh, a moment after each activation.
    bool IsMove = true;

    /// One pass of the napkin.
    void DownColor();

    /// Whether it is gone. A spot that is faint enough goes by being asked: a fresh one, after four passes.
    bool IsDown();

private:
    void OnEnable() override;
    void Appear() { sprite->SetAlpha(1); }
};

}  // namespace nursery
