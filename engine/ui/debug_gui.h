#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/ui/text_anchor.h"

namespace nursery {

/// Screen pixels, counted from the top left with y down.
struct GuiRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    /// The same area in the terms of `Screen` and `Input`.
    Rect OnScreen() const;
};

struct GuiStyle {
    float fontSize = 16;
    Color color;
    TextAnchor alignment = TextAnchor::UpperLeft;  ///< Of a label.
};

/// Plain widgets for developers, drawn over everything. Call them from `Update` in each frame that they should show.
/// They read the mouse by themselves and stop no touches. Texts may have tags.
class DebugGui {
public:
    static void Label(const GuiRect& rect, std::string_view text, const GuiStyle& style = {});
    /// A dark panel with a title at its top.
    static void Box(const GuiRect& rect, std::string_view title, const GuiStyle& style = {});
    /// A dark panel with text from its top left.
    static void TextArea(const GuiRect& rect, std::string_view text, const GuiStyle& style = {});
    /// True in the frame in which it is clicked.
    static bool Button(const GuiRect& rect, std::string_view text, const GuiStyle& style = {});
    /// Answers the value, changed if it is being dragged.
    static float Slider(const GuiRect& rect, float value, float min, float max);
    /// A text area that is dragged up and down. `scroll` is the pixels hidden above it and is kept within the text, so
    /// a huge value shows the end. True when it is clicked without dragging.
    static bool ScrollText(const GuiRect& rect, std::string_view text, float& scroll, const GuiStyle& style = {});

    // For the frame loop.
    static void BeginFrame();
};

}  // namespace nursery
