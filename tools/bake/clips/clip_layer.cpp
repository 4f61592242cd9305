/*
 * Lays another clip on the timeline of the clip being built. The constructor reads and checks one
 * `with` entry; NaturalEnd works before the outer length is known, and End then fits the layer
 * into that length. PassStarts splits the span into repeats, and both Place and PlaceEvents go by
 * it, so keys and events keep in step.
 */
#include "tools/bake/clips/clip_layer.h"

#include <stdexcept>

#include "tools/bake/clips/clip_keys.h"

namespace nursery::bake {

void CheckFields(const YAML::Node& node, std::initializer_list<std::string_view> known) {
    if (!node.IsMap()) throw std::runtime_error("expected a map of fields");
    for (const auto& field : node) {
        const std::string& name = field.first.Scalar();
        if (std::ranges::find(known, name) == known.end()) throw std::runtime_error("unknown field '" + name + "'");
    }
}

ClipLayer::ClipLayer(const YAML::Node& node) {
    if (node.IsScalar()) {
        _clipName = node.Scalar();
        return;
    }
    CheckFields(node, {"clip", "at", "speed", "repeat", "weight", "until", "hold"});
    if (!node["clip"]) throw std::runtime_error("a layer names no clip");
    const auto number = [&node](const char* field) { return ReadNumber(node[field].Scalar()); };
    _clipName = node["clip"].Scalar();
    if (node["at"]) _at = number("at");
    if (node["speed"]) _speed = number("speed");
    if (node["weight"]) _weight = number("weight");
    if (node["until"]) _until = number("until");
    if (node["hold"]) _holds = node["hold"].as<bool>();
    if (node["repeat"]) _repeat = node["repeat"].Scalar() == "fill" ? std::nullopt : std::optional(number("repeat"));
    // Absent options are replaced by values that pass: no count means filling, and no `until` cuts
    // nothing.
    if (_speed <= 0 || _repeat.value_or(1) <= 0 || _until.value_or(_at + 1) <= _at) {
        throw std::runtime_error("layer '" + _clipName + "' never plays: see its speed, repeat and until");
    }
}

float ClipLayer::NaturalEnd(const baked::Clip& source) const {
    // At 1 with speed 2, three repeats of a 2 second clip end at 1 + 3 * 2 / 2 = 4, or at 3 if
    // `until` is 3.
    if (source.length == 0 || !_repeat) return _until.value_or(0);
    const float end = _at + *_repeat * source.length / _speed;
    return std::min(end, _until.value_or(end));
}

float ClipLayer::End(const baked::Clip& source, float length) const {
    const bool isEndless = !_until && (source.length == 0 || !_repeat);
    const float end = NaturalEnd(source);
    // An end within kSameTime of the length counts as the length, or Place would add a release key
    // a hair before the clip is over.
    return isEndless || end > length - kSameTime ? length : end;
}

std::vector<float> ClipLayer::PassStarts(const baked::Clip& source, float length) const {
    if (_at > length || End(source, length) < 0)
        throw std::runtime_error("layer '" + _clipName + "' is outside the clip");
    std::vector<float> starts{_at};
    // Counting from `_at` instead of adding to the last start keeps rounding from piling up.
    const auto next = [&] { return _at + static_cast<float>(starts.size()) * source.length / _speed; };
    while (source.length > 0 && next() < End(source, length) - kSameTime) starts.push_back(next());
    return starts;
}

Keys ClipLayer::Place(const baked::Clip& source, const baked::Curve& curve, float length) const {
    const std::vector<float> starts = PassStarts(source, length);
    const float end = End(source, length);
    Keys keys;
    // Unset until the layer starts, so that what lies beneath shows through.
    if (_at > 0) keys.push_back({_at, baked::kUnset});
    for (size_t pass = 0; pass < starts.size(); ++pass) {
        const float start = starts[pass];
        const float stop = pass + 1 < starts.size() ? starts[pass + 1] : end;
        // In the source's own time; the margin keeps a last key that rounding puts just past the
        // stop, and the min below pulls it back.
        const float played = (stop - start) * _speed + kSameTime;
        keys.push_back({start, curve.keys.front().value});
        for (const baked::Key& key : curve.keys) {
            if (key.time <= played) keys.push_back({std::min(start + key.time / _speed, stop), key.value});
        }
        // A pass cut short ends on the value it had reached; the next pass starts at the same
        // time, which makes a jump.
        keys.push_back({stop, baked::Sample(curve.keys, played)});
    }
    // Without `hold`, the layers beneath take over again from here.
    if (end < length && !_holds) keys.push_back({end, baked::kUnset});
    return Weighted(std::move(keys), curve.channel, _weight);
}

std::vector<baked::ClipEvent> ClipLayer::PlaceEvents(const baked::Clip& source, float length) const {
    const float end = End(source, length);
    std::vector<baked::ClipEvent> events;
    for (const float start : PassStarts(source, length)) {
        for (const baked::ClipEvent& event : source.events) {
            const float time = start + event.time / _speed;
            if (time >= 0 && time <= end + kSameTime) events.push_back({std::min(time, end), event.name});
        }
    }
    return events;
}

}  // namespace nursery::bake
