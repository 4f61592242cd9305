/*
 * Turns one entry of a clip file, a heading such as "Arm, Leg.rotate" with its keys, into curves
 * whose keys are joined by straight lines. ReadCurves splits the heading and finds the targets,
 * ReadKeys parses the values into a map sorted by time, and Straighten replaces every ease by
 * enough samples to follow its shape. Parsing errors are thrown as runtime_error deep inside and
 * get the heading put in front on their way out. Values are turned to y up while they are read, so
 * later steps need not know about it.
 */
#include "tools/bake/clips/clip_keys.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/tween/ease.h"

namespace nursery::bake {
namespace {

using baked::Channel;
using baked::ChannelValue;
using baked::Key;
using Words = std::vector<std::string>;

constexpr float kSamplesPerSecond = 60;
// Short ways get this many steps even where 60 per second would give fewer, so that a quick ease
// keeps its shape.
constexpr int kFewestSamples = 12;

// The ease belongs to the way that leads to this key, not to the one that leaves it. Nothing leads
// to a key at time 0, so its ease goes unused.
struct EasedKey {
    ChannelValue value{};
    std::optional<Ease> ease;  ///< Without one, the value jumps at the key.
};

Words Split(const std::string& text, char separator) {
    Words words;
    std::istringstream stream(text);
    // Skipping white space before each word makes a run of spaces count as one separator, so
    // splitting at spaces yields no empty words. ReadKey relies on that when it looks at a word's
    // first letter.
    for (std::string word; std::getline(stream >> std::ws, word, separator);) {
        words.push_back(word.substr(0, word.find_last_not_of(' ') + 1));
    }
    return words;
}

Channel ReadChannel(const std::string& name) {
    static const std::map<std::string, Channel> kChannels{
        {"move", Channel::Move}, {"rotate", Channel::Rotate}, {"scale", Channel::Scale}, {"alpha", Channel::Alpha},
        {"tint", Channel::Tint}, {"depth", Channel::Depth},   {"show", Channel::Show}};
    if (!kChannels.contains(name)) throw std::runtime_error("unknown channel '" + name + "'");
    return kChannels.at(name);
}

std::optional<Ease> ReadEase(const std::string& name) {
    if (name == "step") return std::nullopt;
    if (name == "linear") return Ease::Linear;
    // Counts through the enum instead of listing thirty names, so Ease must declare its values in
    // just this order from InSine on. "out-quad" is reached after the three sines and in-quad,
    // which makes it InSine + 4.
    int ease = static_cast<int>(Ease::InSine);
    for (const char* family :
         {"sine", "quad", "cubic", "quart", "quint", "expo", "circ", "elastic", "back", "bounce"}) {
        for (const std::string form : {"in-", "out-", "in-out-"}) {
            if (name == form + family) return static_cast<Ease>(ease);
            ++ease;
        }
    }
    throw std::runtime_error("unknown ease '" + name + "'");
}

ChannelValue ReadColour(const std::string& text) {
    unsigned rgb = 0;
    const char* end = text.data() + text.size();
    // The length check and the end check together demand exactly six hex digits, as parsing stops
    // early at any other character.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        throw std::runtime_error("'" + text + "' is not a colour like \"#rrggbb\"");
    }
    // "#ff8000" becomes 1, 128 / 255 = 0.502 and 0.
    const auto part = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
    return {part(16), part(8), part(0)};
}

/// Turns the picture's way of counting (y down, clockwise) into the game's.
ChannelValue ReadValue(Channel channel, const Words& words) {
    const size_t fewest = channel == Channel::Move ? 2 : 1;
    const size_t most = channel == Channel::Move || channel == Channel::Scale ? 2 : 1;
    if (words.size() < fewest || words.size() > most) throw std::runtime_error("a key has the wrong count of values");
    switch (channel) {
        case Channel::Move: return {ReadNumber(words[0]), -ReadNumber(words[1]), 0};
        case Channel::Rotate: return {-ReadNumber(words[0]), 0, 0};
        // With a single number, front and back are the same word, so "2" scales both ways alike.
        case Channel::Scale: return {ReadNumber(words.front()), ReadNumber(words.back()), 0};
        case Channel::Tint: return ReadColour(words[0]);
        default: return {ReadNumber(words[0]), 0, 0};
    }
}

EasedKey ReadKey(const baked::Curve& curve, const YAML::Node& node, ClipTargets& targets) {
    if (!node.IsScalar()) throw std::runtime_error("a key needs a value such as '8 out-back'");
    if (curve.channel == Channel::Show) {
        // The whole text is taken as a name, spaces included, so no ease can follow it. The index
        // found travels as a float in the first component.
        return {{static_cast<float>(targets.FindShown(curve.target, node.Scalar())), 0, 0}, std::nullopt};
    }
    Words words = Split(node.Scalar(), ' ');
    std::optional<Ease> ease = Ease::InOutSine;
    // A last word that starts with a letter is the ease: "8 out-back" leaves "8" as the value. A
    // lone word is always a value, so "linear" by itself fails as a number.
    if (words.size() > 1 && std::isalpha(static_cast<unsigned char>(words.back().front()))) {
        ease = ReadEase(words.back());
        words.pop_back();
    }
    // A depth jumps whatever ease is written, though a misspelt ease is still reported.
    return {ReadValue(curve.channel, words), curve.channel == Channel::Depth ? std::nullopt : ease};
}

std::map<float, EasedKey> ReadKeys(const baked::Curve& curve, const YAML::Node& node, ClipTargets& targets) {
    // A bare value stands for one key at time 0, which holds throughout. An empty map takes this
    // way too, and ReadKey rejects it for not being a scalar.
    if (!node.IsMap() || node.size() == 0) return {{0.0f, ReadKey(curve, node, targets)}};
    std::map<float, EasedKey> keys;
    for (const auto& entry : node) {
        const float time = ReadNumber(entry.first.Scalar());
        // Times are compared as numbers, so 1 and 1.0 count as the same key. The map also sorts
        // them, whatever their order in the file.
        if (time < 0 || !keys.emplace(time, ReadKey(curve, entry.second, targets)).second) {
            throw std::runtime_error("the time " + entry.first.Scalar() + " is negative or keyed twice");
        }
    }
    return keys;
}

void AppendWayTo(std::vector<Key>& keys, float time, const EasedKey& key) {
    // A copy, because the push_backs below may move the vector's contents.
    const Key from = keys.back();
    if (key.ease) {
        // One second gives 60 steps, while a tenth of a second would give 6 and is raised to 12.
        // The loop stops one short, and the key itself is added last with its exact time and
        // value.
        const int count = std::max(kFewestSamples, static_cast<int>((time - from.time) * kSamplesPerSecond));
        for (int i = 1; i < count; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(count);
            keys.push_back({std::lerp(from.time, time, t), baked::Mix(from.value, key.value, Eased(*key.ease, t))});
        }
    } else {
        // Repeats the old value at the new time. The two keys at one time make the jump; without
        // the first, the value would slide there.
        keys.push_back({time, from.value});
    }
    keys.push_back({time, key.value});
}

std::vector<Key> Straighten(Channel channel, const std::map<float, EasedKey>& eased) {
    // Until its first key, a switch is left as it is, while a quantity already has that key's value.
    const auto& [firstTime, first] = *eased.begin();
    const bool isSwitch = channel == Channel::Show || channel == Channel::Depth;
    // The result starts at time 0 in any case, so AppendWayTo has a key to start from. A depth
    // first keyed at 0.5 gives kUnset at 0 and at 0.5, and then its value at 0.5.
    std::vector<Key> keys{{0, isSwitch && firstTime > 0 ? baked::kUnset : first.value}};
    for (const auto& [time, key] : eased) {
        // A key at time 0 is already in the list as its start.
        if (time > 0) AppendWayTo(keys, time, key);
    }
    return keys;
}

}  // namespace

float ReadNumber(const std::string& text) {
    float number = 0;
    const char* end = text.data() + text.size();
    // from_chars does not accept a leading plus sign, so it is stepped over.
    const auto [stop, error] = std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), end, number);
    // Text left over after the number, as in "8px", is an error, and so are "inf" and "nan", which
    // from_chars would let through.
    if (error != std::errc{} || stop != end || !std::isfinite(number)) {
        throw std::runtime_error("'" + text + "' is not a number");
    }
    return number;
}

std::vector<baked::Curve> ReadCurves(const std::string& heading, const YAML::Node& keys, ClipTargets& targets) try {
    // The last dot divides bone and channel, so a bone's name may contain dots itself.
    const size_t dot = heading.rfind('.');
    if (dot == std::string::npos) throw std::runtime_error("write it as Bone.channel");
    const Channel channel = ReadChannel(heading.substr(dot + 1));

    std::vector<baked::Curve> curves;
    // Nothing before the dot stands for the target ".", since splitting an empty text would give
    // no names and so no curve.
    for (const std::string& name : dot == 0 ? Words{"."} : Split(heading.substr(0, dot), ',')) {
        baked::Curve& curve = curves.emplace_back(baked::Curve{targets.Find(name), channel, {}});
        // Keys are read anew for every bone, because what a "show" key names is looked up under
        // that curve's target. Target and channel must therefore be set before this call.
        curve.keys = Straighten(channel, ReadKeys(curve, keys, targets));
    }
    return curves;
} catch (const std::runtime_error& error) {
    throw std::runtime_error(heading + ": " + error.what());
}

}  // namespace nursery::bake
