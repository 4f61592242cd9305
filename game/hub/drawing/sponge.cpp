#include "game/hub/drawing/sponge.h"

#include "game/hub/touch/sound_loop.h"

namespace nursery::hub {

namespace {

constexpr int kEraserWidth = 20;

}  // namespace

void Sponge::Start() {
    _startPoint = transform().Position();
    // The pen outlasts the scene, which may have been left in mid-wipe.
    SetPen(kWhite, Drawable::kThinPen);
}

void Sponge::OnBeginDrag(const PointerEvent&) {
    SetPen(kWhite.WithAlpha(0), kEraserWidth);
    StartLoop(_playingSound, "FetlockDrawing");
}

void Sponge::OnEndDrag(const PointerEvent&) {
    SetPen(kWhite, Drawable::kThinPen);
    transform().SetPosition(_startPoint);
    StopLoop(_playingSound);
}

void Sponge::SetPen(Color colour, int width) {
    _drawingSettings->SetMarkerColour(colour);
    _drawingSettings->SetMarkerWidth(width);
}

}  // namespace nursery::hub
