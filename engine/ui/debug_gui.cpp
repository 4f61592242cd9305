/*
 * Developer widgets are rebuilt in each frame: `BeginFrame` empties the list, then a widget call
 * converts its rectangle, appends entries and answers from the mouse at once. Drawing comes later,
 * when the renderer paints the entries in the order of the calls, so a later widget covers an
 * earlier one. The calls share one state, which holds the renderer and the place of the last mouse
 * press. `BeginFrame` must therefore run before the frame's first widget, or that widget is
 * dropped and tests an old press.
 */
#include "engine/ui/debug_gui.h"

#include <limits>

#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/lettering/text_layout.h"

namespace nursery {
namespace {

constexpr Color kPanel{0.1f, 0.1f, 0.12f, 0.75f};
constexpr Color kControl{0.3f, 0.3f, 0.35f, 0.9f};
constexpr Color kHighlight{0.55f, 0.55f, 0.65f, 1};
constexpr Color kTextEdge{0, 0, 0, 1};
constexpr float kTextEdgeWidth = 1;
constexpr float kInset = 3;
constexpr float kKnobWidth = 14;

struct Widget {
    Rect rect;
    Color background;
    Color ink;
    TextLayout text;
    float scroll = 0;
};

Rect Inside(const Rect& rect) {
    return {rect.min + kInset, rect.max - kInset};
}

/// Draws the widgets of this frame. It reuses last frame's, so that unchanged texts are not laid out again.
class WidgetRenderer final : public Renderer {
public:
    WidgetRenderer() { sortingOrder = std::numeric_limits<int>::max(); }

    // Only the count is reset. The entries stay in the vector with their laid out texts, ready for
    // `Add` to hand out again.
    void Clear() { _count = 0; }

    // Entries are reused by position, so a widget added early in the order shifts the later ones
    // onto other texts, which are then laid out again. The reference holds until the next call,
    // which may grow the vector.
    Widget& Add(const Rect& rect, Color background) {
        if (_count == _widgets.size()) _widgets.emplace_back();
        Widget& widget = _widgets[_count++];
        widget.rect = rect;
        widget.background = background;
        // Clear ink marks an entry without text. It keeps a panel from showing the text that the
        // same entry had in an earlier frame.
        widget.ink = kClear;
        widget.scroll = 0;
        return widget;
    }

    Rect Bounds() const override { return {Vec2(0), Screen::Size()}; }
    bool IsOverlay() const override { return true; }

    void Draw(Painter& painter) override {
        for (const Widget& widget : std::span(_widgets).first(_count)) {
            painter.FillRect(widget.rect, widget.background);
            if (widget.ink.a > 0) DrawText(painter, widget);
        }
    }

private:
    // The rectangle is painted as a mask first, so that scrolled or overlong text is cut at its
    // edge. The outline goes beneath the ink.
    static void DrawText(Painter& painter, const Widget& widget) {
        painter.BeginMask();
        painter.FillRect(widget.rect, kWhite);
        painter.EndMask(Painter::Keep::Inside);
        const Affine scrolled{.origin = {0, widget.scroll}};
        widget.text.Draw(painter, Inside(widget.rect), scrolled, kTextEdge, kTextEdgeWidth);
        widget.text.Draw(painter, Inside(widget.rect), scrolled, widget.ink);
        painter.PopMask();
    }

    std::vector<Widget> _widgets;
    std::size_t _count = 0;
};

struct GuiState {
    Ref<WidgetRenderer> renderer;
    Vec2 pressPosition{0};
};

GuiState& State() {
    return Immortal<GuiState>();
}

Widget& AddPanel(const Rect& rect, Color background) {
    auto& renderer = State().renderer;
    if (!renderer) renderer = SceneManager::Persistent().Create("DebugGui").Add<WidgetRenderer>();
    return renderer->Add(rect, background);
}

Widget& AddText(const GuiRect& rect, Color background, std::string_view text, const GuiStyle& style,
                TextAnchor anchor) {
    Widget& widget = AddPanel(rect.OnScreen(), background);
    widget.ink = style.color;
    // The anchor alone decides this, so a label aligned to `MiddleCenter` shrinks to fit just as a
    // button's caption does.
    const bool isCaption = anchor == TextAnchor::MiddleCenter;
    widget.text.Update(text, {.fontSize = style.fontSize, .alignment = anchor, .bestFit = isCaption},
                       Inside(widget.rect).Size());
    return widget;
}

// Tests where the press began, not where the mouse is now, so a drag goes on when it leaves the
// rectangle.
bool IsGrabbed(const GuiRect& rect) {
    return Input::MouseTouch() && rect.OnScreen().Contains(State().pressPosition);
}

bool IsClicked(const GuiRect& rect) {
    return IsGrabbed(rect) && Input::WasMouseReleased() && !Input::MouseTouch()->isCancelled &&
           glm::distance(Input::MousePosition(), State().pressPosition) <= EventSystem::DragThreshold();
}

}  // namespace

// Flips y: on a screen 600 high, y 10 with height 20 becomes 570 to 590.
Rect GuiRect::OnScreen() const {
    return {{x, Screen::Height() - y - height}, {x + width, Screen::Height() - y}};
}

void DebugGui::Label(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
    AddText(rect, kClear, text, style, style.alignment);
}

void DebugGui::Box(const GuiRect& rect, std::string_view title, const GuiStyle& style) {
    AddText(rect, kPanel, title, style, TextAnchor::UpperCenter);
}

void DebugGui::TextArea(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
    AddText(rect, kPanel, text, style, TextAnchor::UpperLeft);
}

bool DebugGui::Button(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
    AddText(rect, IsGrabbed(rect) ? kHighlight : kControl, text, style, TextAnchor::MiddleCenter);
    return IsClicked(rect);
}

float DebugGui::Slider(const GuiRect& rect, float value, float min, float max) {
    const Rect track = rect.OnScreen();
    // The knob's centre travels between these ends, so the knob stays within the track. With a
    // track from 0 to 114 they are 7 and 107, and a mouse at 57 gives the middle of the range.
    const float left = track.min.x + kKnobWidth / 2;
    const float right = track.max.x - kKnobWidth / 2;
    if (IsGrabbed(rect)) value = Lerp(min, max, InverseLerp(left, right, Input::MousePosition().x));
    const Vec2 knob(Lerp(left, right, InverseLerp(min, max, value)), track.Center().y);
    AddPanel(track, kPanel);
    AddPanel(Rect::Around(knob, {kKnobWidth, rect.height}), kHighlight);
    return value;
}

bool DebugGui::ScrollText(const GuiRect& rect, std::string_view text, float& scroll, const GuiStyle& style) {
    Widget& widget = AddText(rect, kPanel, text, style, TextAnchor::UpperLeft);
    if (IsGrabbed(rect)) scroll += Input::MouseTouch()->delta.y;
    // The lower limit is applied last because the upper one is negative for a short text. In a box
    // 200 high the room is 194: a text of 300 scrolls up to 106, one of 100 stays at 0.
    scroll = std::max(0.0f, std::min(scroll, widget.text.Size().y - Inside(widget.rect).Size().y));
    widget.scroll = scroll;
    return IsClicked(rect);
}

void DebugGui::BeginFrame() {
    if (State().renderer) State().renderer->Clear();
    if (Input::WasMousePressed()) State().pressPosition = Input::MousePosition();
}

}  // namespace nursery
