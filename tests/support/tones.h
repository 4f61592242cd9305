#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace nursery {

/// An Ogg Vorbis file of a steady sine.
std::string EncodeTone(float seconds, float hertz);

AudioClipPtr MakeTone(std::string name, float seconds, float hertz);

/// How loud the tone of that frequency is in loopback samples: 1 for one of these tones played at full volume.
float ToneLevel(std::span<const float> samples, float hertz);

/// Runs frames for that long and gives what the loopback output rendered, apart from a first frame in which the last
/// changes take hold.
std::vector<float> Listen(float seconds);

}  // namespace nursery
