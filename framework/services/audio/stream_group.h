#pragma once

namespace nursery {

/// The game's audio groups; the value is the group's index. `REACTION` names no group unless the settings add one.
enum class StreamGroup { FX, VOICE, MUSIC, REACTION };

/// Marks an integer that is the index of an audio group.
using AudioGroupIndexAttribute = int;

}  // namespace nursery
