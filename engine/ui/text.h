#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_style.h"

namespace nursery {

class TextLayout;

/// UTF-8 text in a rectangle. What does not fit overflows; it is never cut.
class Text : public Graphic {
public:
    explicit Text(std::string shown = {});
    ~Text() override;

    std::string text;
    TextStyle style;
    /// How far an outline reaches beyond the letters; 0 for none.
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};

    /// The text without its tags.
    std::string PlainText() const;
    /// The room that the letters take now, and their size after best fit.
    Vec2 PreferredSize() const;
    float FittedFontSize() const;

    void Draw(Painter& painter, const Affine& pose, Color tint) const override;

private:
    const TextLayout& Layout() const;

    std::unique_ptr<TextLayout> _layout;
};

}  // namespace nursery
