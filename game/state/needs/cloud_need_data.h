#pragma once

#include "engine/render/sprite.h"

namespace nursery {

/// The kinds of picture that a need cloud shows.
enum class NeedsInCloud { None, Sleep, BathRoom, Play, Eat, Diapers };

/// The picture of one kind.
struct CloudNeedData {
    NeedsInCloud _need = NeedsInCloud::None;
    Sprite _sprite;
};

}  // namespace nursery
