#pragma once

#include "engine/animation/skeleton.h"
#include "engine/render/sprite_renderer.h"

namespace nursery {

/// The sore spot that an insect leaves on the baby's cheek.
class BiteMark final : public Component {
public:
    // Set by `AddBiteMark`.
    Ref<SpriteRenderer> _bitePlaceRenderer;
    Color _defaultBitePlaceColor;

    /// Shows it afresh, throbbing.
    void Show();
    /// Fades it away over that many seconds.
    void Cure(float cureDuration);
};

/// Hangs a hidden one on the baby's rig.
BiteMark& AddBiteMark(Skeleton& baby);

}  // namespace nursery
