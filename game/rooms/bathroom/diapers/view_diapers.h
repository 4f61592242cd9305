#pragma once

#include "engine/ui/controls/slider.h"

namespace nursery {

/// What the diaper table has whichever baby lies on it: the music, the gauge and the confetti.
class ViewDiapers final : public Component {
public:
    static inline Ref<ViewDiapers> instance;

    // Set by the scene.
    /// Holds the slider that shows how far the drying or the wiping has got.
    Ref<SceneObject> indicProgressMinigame;
    Ref<SceneObject> pfxConfettiFinish;

    Slider& Gauge() const { return indicProgressMinigame->Get<Slider>(); }

    /// Reports the visit as done, however far it has got.
    static void ExitAndWin();

private:
    void Wake() override;
};

}  // namespace nursery
