#pragma once

#include "engine/ui/text_anchor.h"

namespace nursery {

/// Everything that decides where a text's letters go.
struct TextStyle {
    float fontSize = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool isBold = false;
    /// Break lines between words to keep within the rectangle's width.
    bool wraps = true;
    /// Shrink from `fontSize`, as far as `minFontSize`, until the text fits its rectangle with no word broken.
    bool bestFit = false;
    float minFontSize = 8;
    /// Obey `<b>` and `<color=#rrggbb>` (or `=red`) tags.
    bool richText = true;
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace nursery
