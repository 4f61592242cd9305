#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace nursery::bathroom {

// What a baby in the tub does in either bathroom.

/// What it does while it waits: it wants, splashes and plays with the foam for a minute or so, and then sits still.
std::vector<std::string> DrawIdleClips();

/// The noises that go with a clip as it starts: a toy thrown, the bubble jar opened, a bubble blown. They die with
/// `owner`.
void PlayClipStartSounds(Component& owner, std::string_view clip);

}  // namespace nursery::bathroom
