#pragma once

#include <memory>
#include <optional>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/input/handlers.h"
#include "engine/render/writable_texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace nursery::hub {

/// A board that the finger paints on with a square pen. It shows its texture on its object's sprite renderer.
class Drawable final : public Component, public IPollingTarget {
public:
    static constexpr int kThinPen = 3;

    // The pen of every board. A stamp reaches `Pen_Width` pixels from its middle.
    static inline Color Pen_Colour{1, 0, 0, 1};
    static inline int Pen_Width = kThinPen;

    /// The board that woke last.
    static inline Ref<Drawable> drawable;

    /// Never raised.
    static inline Event<> OnDraw;
    static inline Event<> OnEndDraw;

    // Set by the scene.
    std::shared_ptr<WritableTexture> drawable_texture;
    /// A press counts only if it begins on a collider of these.
    LayerMask Drawing_Layers;
    bool Reset_Canvas_On_Play = true;
    Color Reset_Colour = kClear;

    bool isInteractive = true;
    Callback<Vec2> current_brush;

    void SetPenBrush() { current_brush = Bind(this, &Drawable::PenBrush); }

    /// Carries the stroke on to that point.
    void PenBrush(Vec2 world_point);

    /// The pattern for further brushes.
    void BrushTemplate(Vec2 world_position) { PenBrush(world_position); }

    void ResetCanvas();

    /// One stamp, clipped to the picture. The house's brushes stamp through `MarkPixelsToColour`.
    void ColourPixels(Vec2 center_pixel, int pen_thickness, Color color_of_pen);

    bool IsTakingTouches() const override { return isInteractive; }

private:
    void Wake() override;
    void Update() override;
    Vec2 WorldToPixelCoordinates(Vec2 world_position) const;
    void ColourBetween(Vec2 start, Vec2 end, int width, Color color);
    /// A square of side 2 `pen_thickness` + 1 about the pixel; what falls outside the picture is dropped.
    void MarkPixelsToColour(Vec2 center_pixel, int pen_thickness, Color color_of_pen);
    void MarkPixelToChange(int x, int y, Color32 color);

    std::optional<Vec2> previous_drag_position;
    bool mouse_was_previously_held_down = false;
    bool no_drawing_on_current_drag = false;
};

/// Sets the pen.
class DrawingSettings final : public Component {
public:
    void SetMarkerColour(Color new_color) { Drawable::Pen_Colour = new_color; }
    void SetMarkerWidth(int new_width) { Drawable::Pen_Width = new_width; }
};

}  // namespace nursery::hub
