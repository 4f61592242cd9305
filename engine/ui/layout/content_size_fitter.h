#pragma once

#include "engine/ui/rect_transform.h"

namespace nursery {

/// Keeps its rectangle as large as the layout group or text on its object needs. It grows about its pivot.
class ContentSizeFitter final : public UiComponent {
public:
    bool fitsWidth = false;
    bool fitsHeight = true;

    void Fit() const;

private:
    void Wake() override;
};

}  // namespace nursery
