/*
 * Sizes a rectangle to its layout group or, if it has none, to its text; with neither, the size
 * stays and the answer is false.
 */
#include "engine/ui/layout/content_size_fitter.h"

#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text.h"

namespace nursery {

bool ContentSizeFitter::Fit() const {
    const Vec2 size = rect().Size();
    Vec2 wanted = size;
    if (auto* group = Find<LayoutGroup>()) {
        wanted = group->PreferredSize();
    } else if (const auto* text = Find<Text>()) {
        wanted = text->PreferredSize();
    }
    rect().SetSize({fitsWidth ? wanted.x : size.x, fitsHeight ? wanted.y : size.y});
    return rect().Size() != size;
}

}  // namespace nursery
