#pragma once

#include "framework/services/audio/playing_sound.h"
#include "game/hub/drawing/drawable.h"

namespace nursery::hub {

/// While it is dragged, the pen is a wide eraser. Let go, it is back on its shelf and the pen is chalk again.
class Sponge final : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    /// When it is pressed and released.
    static inline Event<> OnMoveSponge;
    static inline Event<> OnEndMoveSponge;

    // Set by the scene.
    Ref<DrawingSettings> _drawingSettings;

    void OnPointerDown(const PointerEvent&) override { OnMoveSponge.Raise(); }
    void OnPointerUp(const PointerEvent&) override { OnEndMoveSponge.Raise(); }
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override { transform().SetPosition(Vec3(event.WorldPosition(), 0)); }
    void OnEndDrag(const PointerEvent&) override;

private:
    void Start() override;
    void SetPen(Color colour, int width);

    Vec3 _startPoint{0};
    PlayingSound _playingSound;
};

}  // namespace nursery::hub
