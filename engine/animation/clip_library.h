#pragma once

#include <string_view>

#include "engine/content/baked/clips.h"

namespace nursery {

/// The clips of "rigs/fly" or "clips/door". They are read once and live as long as the program.
/// Throws a `ContentError` when they are missing or damaged.
const baked::ClipSet& LoadClips(std::string_view source);

/// One clip of that source. When there is none it logs an error and answers null.
const baked::Clip* LoadClip(std::string_view source, std::string_view clip);

/// Needs no scene. A missing clip is a logged error, and lasts 0.
float ClipLength(std::string_view source, std::string_view clip);

}  // namespace nursery
