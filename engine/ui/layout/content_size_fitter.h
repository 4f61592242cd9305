#pragma once

#include "engine/render/listed.h"
#include "engine/ui/rect_transform.h"

namespace nursery {

/// Keeps its rectangle as large as the layout group or text on its object needs. It grows about its pivot.
class ContentSizeFitter final : public UiComponent, public Listed<ContentSizeFitter> {
public:
    bool fitsWidth = false;
    bool fitsHeight = true;

    /// Answers whether the size changed.
    bool Fit() const;
};

}  // namespace nursery
