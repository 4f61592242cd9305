/*
 * Text is read from the front: `OpenTags` takes off a tag if it knows one there, otherwise one
 * letter or byte is consumed. `ParseRichText` stamps letters with the style open at that point,
 * while `WithoutTags` drops the tags and keeps the rest. Both use the same tag rules, so what one
 * obeys the other removes.
 */
#include "engine/ui/lettering/rich_text.h"

#include <charconv>

#include "engine/render/text/font.h"

namespace nursery {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> kColorNames[] = {
    {"black", 0x000000}, {"white", 0xffffff},  {"grey", 0x808080},   {"gray", 0x808080},
    {"red", 0xff0000},   {"green", 0x008000},  {"lime", 0x00ff00},   {"blue", 0x0000ff},
    {"cyan", 0x00ffff},  {"yellow", 0xffff00}, {"orange", 0xffa500}, {"magenta", 0xff00ff},
};

/// A name, `#rrggbb` or `#rrggbbaa`.
std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, rgb] : kColorNames) {
        if (text == name) return Color::Hex(rgb);
    }
    const bool hasAlpha = text.size() == std::string_view("#rrggbbaa").size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#rrggbb").size())) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end, so `#12g456` is refused at the g.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // `#ff000080` splits into the colour ff0000 and an alpha of 128 / 255.
    return hasAlpha ? Color::Hex(value >> 8, static_cast<float>(value & 0xffU) / 255) : Color::Hex(value);
}

/// The tags that are open at some point of a text.
struct OpenTags {
    // A count, so that in `<b><b>x</b>y</b>` the y is still bold.
    int bold = 0;
    std::vector<Color> colors;

    /// Takes a tag off the front of the text, if it starts with one.
    bool Take(std::string_view& text) {
        const std::size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        // A refused tag leaves the text untouched and its bracket is read as a letter. In `<<b>`
        // the first try sees `<b` and fails, then the real tag is found one letter later.
        if (end == std::string_view::npos || !Obey(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool Obey(std::string_view tag) {
        constexpr std::string_view kColorTag = "color=";
        const auto color = tag.starts_with(kColorTag) ? ParseColor(tag.substr(kColorTag.size())) : std::nullopt;
        if (color) {
            colors.push_back(*color);
        } else if (tag == "/color" && !colors.empty()) {
            // Closing a colour brings back the one around it. A closing tag with nothing open is
            // refused and shows as text.
            colors.pop_back();
        } else if (tag == "b") {
            ++bold;
        } else if (tag == "/b" && bold > 0) {
            --bold;
        } else {
            return false;
        }
        return true;
    }
};

}  // namespace

void ParseRichText(std::string_view text, bool obeysTags, std::vector<StyledLetter>& letters) {
    letters.clear();
    OpenTags tags;
    while (!text.empty()) {
        if (obeysTags && tags.Take(text)) continue;
        const char32_t letter = TakeLetter(text);
        if (letter == '\r') continue;
        const auto color = tags.colors.empty() ? std::nullopt : std::optional(tags.colors.back());
        letters.push_back({letter == '\t' ? U' ' : letter, tags.bold > 0, color});
    }
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    OpenTags tags;
    while (!text.empty()) {
        if (tags.Take(text)) continue;
        // Copying single bytes is enough, since in UTF-8 no part of a longer letter looks like
        // `<`.
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

}  // namespace nursery
