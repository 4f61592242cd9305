#pragma once

#include <yaml-cpp/yaml.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/clips/curve_maths.h"

namespace nursery::bake {

/// Throws if `node` is not a map, or has a field that is not among `known`.
void CheckFields(const YAML::Node& node, std::initializer_list<std::string_view> known);

/// One entry of a clip's `with`: another clip, and how it is played within this one.
class ClipLayer {
public:
    explicit ClipLayer(const YAML::Node& node);

    const std::string& ClipName() const { return _clipName; }

    /// When the layer would be over if nothing cut it short; 0 for a pose and for one that only fills.
    float NaturalEnd(const baked::Clip& source) const;

    /// One of the source's curves, and its events, as they play in a clip of that length.
    Keys Place(const baked::Clip& source, const baked::Curve& curve, float length) const;
    std::vector<baked::ClipEvent> PlaceEvents(const baked::Clip& source, float length) const;

private:
    float End(const baked::Clip& source, float length) const;
    std::vector<float> PassStarts(const baked::Clip& source, float length) const;

    std::string _clipName;
    float _at = 0;
    float _speed = 1;
    float _weight = 1;
    std::optional<float> _repeat = 1;  ///< Without a count, it fills the clip.
    std::optional<float> _until;
    bool _holds = false;
};

}  // namespace nursery::bake
