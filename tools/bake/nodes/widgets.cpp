/*
 * Reads interface settings from an element's attributes. For a text, WidgetOf builds the text
 * before its frame, since FrameOf measures with the font size and alignment that TextOf found.
 * Both take their lines from LinesOf, so the lines shown and the lines measured agree. SliceOf
 * stands apart and reads only the slice margins.
 */
#include "tools/bake/nodes/widgets.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/bake/svg/values.h"

namespace nursery::bake {
namespace {

constexpr double kDefaultFontSize = 40;
constexpr double kLightestBold = 600;

// In font sizes.
constexpr float kMiddleAboveBaseline = 0.35f;
constexpr float kLineHeight = 1.2f;
constexpr float kLetterWidth = 0.65f;

baked::Canvas CanvasOf(Element element) {
    if (!Has(element, "data-canvas")) return baked::Canvas::None;
    const std::string_view kind = element.attribute("data-canvas").value();
    if (kind == "overlay") return baked::Canvas::Overlay;
    if (kind == "camera") return baked::Canvas::Camera;
    throw Mistake(element, "data-canvas is \"overlay\" or \"camera\"");
}

// Words apply in order and a later one wins on its axis, so "stretch top" gives x from 0 to 1 and
// y at 1. "centre" changes nothing, so "left centre" still has x at 0.
void SetAnchors(baked::Widget& widget, Element element) {
    baked::Point& min = widget.anchorMin;
    baked::Point& max = widget.anchorMax;
    for (const std::string& word : Words(element.attribute("data-anchor").value())) {
        if (word == "left" || word == "right") {
            min.x = max.x = word == "left" ? 0 : 1;
        } else if (word == "bottom" || word == "top") {
            min.y = max.y = word == "bottom" ? 0 : 1;
        } else if (word == "stretch" || word == "stretch-x" || word == "stretch-y") {
            if (word != "stretch-y") std::tie(min.x, max.x) = std::pair(0.0f, 1.0f);
            if (word != "stretch-x") std::tie(min.y, max.y) = std::pair(0.0f, 1.0f);
        } else if (word != "centre" && word != "center") {
            throw Mistake(element, fmt::format("\"{}\" is no anchor; there are top, bottom, left, right, stretch, "
                                               "stretch-x and stretch-y",
                                               word));
        }
    }
}

// Leading blanks are dropped because the result is still empty, and a run adds one space, so at
// most one is left to remove at the end.
std::string WithSingleSpaces(std::string_view text) {
    std::string result;
    for (const char c : text) {
        const bool isSpace = c == ' ' || c == '\n' || c == '\t' || c == '\r';
        if (!isSpace || (!result.empty() && result.back() != ' ')) result += isSpace ? ' ' : c;
    }
    if (result.ends_with(' ')) result.pop_back();
    return result;
}

/// Each `<tspan>` is a line.
std::vector<std::string> LinesOf(Element text) {
    std::vector<std::string> lines;
    for (const Element child : text.children()) lines.push_back(WithSingleSpaces(child.text().get()));
    // FrameOf looks for the longest line, which needs at least one.
    if (lines.empty()) lines.emplace_back();
    return lines;
}

baked::Text TextOf(Element element) {
    const auto property = [&](const char* name) { return InheritedProperty(element, name); };
    baked::Text text;
    text.value = fmt::format("{}", fmt::join(LinesOf(element), "\n"));
    text.fontSize = static_cast<float>(NumberIn(element, property("font-size"), kDefaultFontSize));
    if (property("text-anchor") == "middle") text.align = baked::Text::Align::Centre;
    if (property("text-anchor") == "end") text.align = baked::Text::Align::Right;
    const std::string weight = property("font-weight");
    // Words such as bold and bolder match by prefix; numbers count from 600, and other words parse
    // as 0.
    text.isBold = weight.starts_with("bold") || std::atof(weight.c_str()) >= kLightestBold;
    text.isBestFit = IsOn(element, "data-fit");
    text.wraps = Has(element, "data-size");
    text.colour = ColourIn(element, property("fill").empty() ? "#4a3340" : property("fill"));
    if (const std::string stroke = property("stroke"); !stroke.empty() && stroke != "none") {
        text.outlineColour = ColourIn(element, stroke);
        // SVG centres a stroke on the outline, so only half of its width lies outside the letters.
        text.outlineWidth = static_cast<float>(NumberIn(element, property("stroke-width"), 1) / 2);
    }
    return text;
}

/// The rectangle about the text's `x` and `y`, placed so that the game's centred lines fall where a browser's do.
baked::Box FrameOf(Element element, const baked::Text& text) {
    const std::vector<std::string> lines = LinesOf(element);
    const auto lineCount = static_cast<float>(lines.size());
    const auto letters = static_cast<float>(std::ranges::max(lines, {}, &std::string::size).size());
    const std::vector<double> size = Numbers(element, "data-size", {2});
    // Without data-size the width is estimated from the longest line: 10 letters at size 40 give
    // 10 * 0.65 * 40 = 260. An empty text still gets the width of one letter.
    const float width = size.empty() ? std::max(letters, 1.0f) * kLetterWidth * text.fontSize : float(size[0]);
    const float height = size.empty() ? lineCount * kLineHeight * text.fontSize : float(size[1]);

    const std::string baseline = InheritedProperty(element, "dominant-baseline");
    const float firstLine = baseline == "middle" || baseline == "central" ? 0 : kMiddleAboveBaseline;
    // Each further line pulls the middle down by half a line. Two lines at size 40 on the default
    // baseline give (0.35 - 0.6) * 40 = -10, so without data-size the frame runs from -58 to 38.
    const float middle = (firstLine - (lineCount - 1) * kLineHeight / 2) * text.fontSize;
    const float share = text.align == baked::Text::Align::Left ? 0 : text.align == baked::Text::Align::Right ? 1 : 0.5f;
    return {-width * share, middle - height / 2, width, height};
}

}  // namespace

baked::Widget WidgetOf(Element element) {
    baked::Widget widget;
    widget.canvas = CanvasOf(element);
    SetAnchors(widget, element);
    if (Is(element, "text")) {
        widget.text = TextOf(element);
        widget.frame = FrameOf(element, *widget.text);
    }
    return widget;
}

baked::Borders SliceOf(Element element) {
    const std::vector<double> margins = Numbers(element, "data-slice", {1, 2, 4});
    if (margins.empty()) return {};
    // Sides wrap round: with "10 20", top and bottom get 10, right and left 20. Three margins
    // would not work, since 3 % 3 would give left the top's value.
    const auto side = [&](std::size_t clockwiseFromTop) {
        return static_cast<float>(margins[clockwiseFromTop % margins.size()] / baked::kPixelsPerUnit);
    };
    return {.left = side(3), .bottom = side(2), .right = side(1), .top = side(0)};
}

}  // namespace nursery::bake
