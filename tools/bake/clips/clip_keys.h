#pragma once

#include <yaml-cpp/yaml.h>

#include <string>
#include <vector>

#include "engine/content/baked/clips.h"
#include "tools/bake/clips/clip_targets.h"

namespace nursery::bake {

/// The curves of one entry of `keys`, such as `EarL,EarR.rotate: {0: 0, 0.4: 8 out-back}`: one for each target,
/// with the eases cut into short straight lines.
std::vector<baked::Curve> ReadCurves(const std::string& heading, const YAML::Node& keys, ClipTargets& targets);

/// Throws unless all of `text` is a finite number.
float ReadNumber(const std::string& text);

}  // namespace nursery::bake
