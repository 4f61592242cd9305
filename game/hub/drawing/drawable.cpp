/*
 * Paints on a texture with the finger. Each frame that the finger is held over the board, its
 * place becomes a pixel, and the brush joins it to the previous one by a row of square stamps. Two
 * flags carried between frames tell a stroke that began on the board from a press that began
 * elsewhere.
 */
#include "game/hub/drawing/drawable.h"

#include <cmath>

#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"

namespace nursery::hub {

namespace {

Color32 ToBytes(Color color) {
    // Clamped before scaling, so 1.2 gives 255 instead of wrapping round; 0.5 gives 127.5 and
    // rounds to 128.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace

void Drawable::Wake() {
    // The last board to wake is the one that others reach.
    drawable = this;
    SetPenBrush();
    Get<SpriteRenderer>().sprite = Sprite::FromTexture(drawable_texture);
    if (Reset_Canvas_On_Play) ResetCanvas();
}

void Drawable::ResetCanvas() {
    drawable_texture->Fill(ToBytes(Reset_Colour));
}

void Drawable::Update() {
    if (!isInteractive) return;
    const bool isHeld = Input::IsMouseHeld();
    if (!isHeld) {
        previous_drag_position.reset();
        // Lifting the finger gives the next press a fresh chance.
        no_drawing_on_current_drag = false;
    } else if (!no_drawing_on_current_drag) {
        const Vec2 finger = Input::MouseWorldPosition();
        if (Physics2D::OverlapPoint(finger, Drawing_Layers) && !EventSystem::IsOverUi(Input::MousePosition())) {
            current_brush(finger);
        } else {
            // Coming back onto the board starts a new line, not one across the gap.
            previous_drag_position.reset();
            // Only a press that begins off the board is barred until release. A stroke that slips
            // off was held the frame before, and may return.
            no_drawing_on_current_drag = !mouse_was_previously_held_down;
        }
    }
    // Must come last, since the check above needs the previous frame's value.
    mouse_was_previously_held_down = isHeld;
}

void Drawable::PenBrush(Vec2 world_point) {
    const Vec2 pixel = WorldToPixelCoordinates(world_point);
    // The first point of a stroke has no previous one and is joined to itself, which leaves a dot.
    ColourBetween(previous_drag_position.value_or(pixel), pixel, Pen_Width, Pen_Colour);
    previous_drag_position = pixel;
}

Vec2 Drawable::WorldToPixelCoordinates(Vec2 world_position) const {
    const Vec2 size(drawable_texture->Width(), drawable_texture->Height());
    // The local origin is the picture's centre, hence the added half: on a texture 512 wide it
    // falls on pixel 256.
    return glm::roundEven(transform().ToLocal(world_position) * kPixelsPerUnit + size / 2.0f);
}

void Drawable::ColourBetween(Vec2 start, Vec2 end, int width, Color color) {
    // At most one pixel between stamps, so a fast finger leaves no gaps: from (0, 0) to (3, 4) is
    // 5 steps and 6 stamps. At least one step, or equal ends would divide by zero.
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(start, end))));
    for (int step = 0; step <= steps; ++step) {
        MarkPixelsToColour(Lerp(start, end, static_cast<float>(step) / static_cast<float>(steps)), width, color);
    }
}

void Drawable::ColourPixels(Vec2 center_pixel, int pen_thickness, Color color_of_pen) {
    MarkPixelsToColour(center_pixel, pen_thickness, color_of_pen);
}

// Fills a square of twice the thickness plus one: 3 gives 7 by 7.
void Drawable::MarkPixelsToColour(Vec2 center_pixel, int pen_thickness, Color color_of_pen) {
    const IVec2 center(center_pixel);
    const Color32 bytes = ToBytes(color_of_pen);
    // Columns are cut to the picture here: centre 1 with thickness 3 covers 0 to 4. A stamp wholly
    // beside it gets left above right and paints nothing.
    const int left = std::max(0, center.x - pen_thickness);
    const int right = std::min(drawable_texture->Width() - 1, center.x + pen_thickness);
    for (int y = center.y - pen_thickness; y <= center.y + pen_thickness; ++y) {
        for (int x = left; x <= right; ++x) MarkPixelToChange(x, y, bytes);
    }
}

void Drawable::MarkPixelToChange(int x, int y, Color32 color) {
    // A row above or below the picture is dropped.
    drawable_texture->SetPixel(x, y, color);
}

}  // namespace nursery::hub
