/*
 * Reads clip files into a map by name, then compiles each clip once, on demand, so that the clips
 * it is built on are finished before it uses them. Within a clip, layers are stacked in order, its
 * own keys go on top, and the curves are simplified last. Faults gain the name of the file and
 * clip where they arise. CompileClips reads all the files first and encodes the finished set.
 */
#include "tools/bake/clips/compile_clips.h"

#include <map>
#include <optional>
#include <stdexcept>

#include "tools/bake/clips/clip_keys.h"
#include "tools/bake/clips/clip_layer.h"

namespace nursery::bake {
namespace {

using baked::Clip;
using baked::Curve;

/// A fault that already names its file and clip.
class ClipError : public std::runtime_error {
public:
    ClipError(const std::filesystem::path& file, const std::string& clip, const std::string& fault)
        : std::runtime_error(file.string() + ": clip '" + clip + "': " + fault) {}
};

// The exceptions of yaml-cpp derive from std::runtime_error, so parse errors get the file name
// here too.
YAML::Node LoadClipFile(const std::filesystem::path& file) try {
    YAML::Node root = YAML::LoadFile(file.string());
    if (!root.IsMap() && !root.IsNull()) throw std::runtime_error("expected a map of clips");
    return root;
} catch (const std::runtime_error& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
}

/// A field that may be left out, but must otherwise be of that kind.
YAML::Node Field(const YAML::Node& clip, const std::string& name, YAML::NodeType::value kind) {
    const YAML::Node field = clip[name];
    // An absent or bare `keys:` gives an empty node, over which the caller's loop runs zero times.
    if (!field || field.IsNull()) return YAML::Node(kind);
    if (field.Type() == kind) return field;
    throw std::runtime_error("'" + name + "' must be a " + (kind == YAML::NodeType::Map ? "map" : "list"));
}

// Keeps at most one curve for a target and channel: a second one is merged into the first, with
// the newcomer as the upper layer.
void AddLayer(Clip& clip, const Curve& upper) {
    for (Curve& curve : clip.curves) {
        if (curve.target != upper.target || curve.channel != upper.channel) continue;
        curve.keys = Layered(curve.keys, upper.keys, curve.channel);
        return;
    }
    clip.curves.push_back(upper);
}

void AddOwnEvents(Clip& clip, const YAML::Node& events) {
    for (const auto& entry : events) {
        const float time = ReadNumber(entry.first.Scalar());
        if (time < 0 || time > clip.length + kSameTime) {
            throw std::runtime_error("the event at " + entry.first.Scalar() + " is outside the clip's length");
        }
        const auto names = entry.second.IsSequence() ? entry.second.as<std::vector<std::string>>()
                                                     : std::vector{entry.second.as<std::string>()};
        // A time that lies past the end by a rounding error is let through above and pulled back
        // to the length here.
        for (const std::string& name : names) clip.events.push_back({std::min(time, clip.length), name});
    }
}

class Compiler {
public:
    explicit Compiler(const baked::Art* rig) : _targets(rig) {}

    void Read(const std::filesystem::path& file) {
        for (const auto& entry : LoadClipFile(file)) {
            const auto [source, isNew] =
                _sources.try_emplace(entry.first.Scalar(), Source{file, entry.second, false, {}});
            if (!isNew) throw ClipError(file, source->first, "it is already in " + source->second.file.string());
        }
    }

    baked::ClipSet CompileAll() {
        baked::ClipSet set;
        // The map goes by name, so the order of the files affects neither the clips nor the
        // numbering of targets.
        for (const auto& [name, source] : _sources) set.clips.push_back(Compiled(name));
        // Without a rig, compiling is what adds the names, so they are taken afterwards.
        set.targets = _targets.Names();
        return set;
    }

private:
    struct Source {
        std::filesystem::path file;
        YAML::Node node;
        // True with no `clip` yet means that it is being compiled further up the call stack.
        bool isBegun = false;
        std::optional<Clip> clip;
    };

    // The reference stays good while other clips compile, since a std::map does not move its
    // elements.
    const Clip& Compiled(const std::string& name) {
        // Thrown outside the try below, so the fault is put down to the clip that asked.
        if (!_sources.contains(name)) throw std::runtime_error("unknown clip '" + name + "'");
        Source& source = _sources.at(name);
        if (source.clip) return *source.clip;
        if (source.isBegun) throw std::runtime_error("clip '" + name + "' is built on itself");
        source.isBegun = true;
        try {
            // The innermost clip names itself in the fault; the first handler passes that on
            // unchanged, or each clip built on it would add its own name.
            return source.clip.emplace(Compile(name, source.node));
        } catch (const ClipError&) {
            throw;
        } catch (const std::runtime_error& error) {
            throw ClipError(source.file, name, error.what());
        }
    }

    Clip Compile(const std::string& name, const YAML::Node& node) {
        CheckFields(node, {"length", "with", "keys", "events"});
        std::vector<ClipLayer> layers;
        for (const YAML::Node& entry : Field(node, "with", YAML::NodeType::Sequence)) layers.emplace_back(entry);

        // With neither a length nor layers this is 0: a pose, whose keys cannot lie later than 0
        // but for rounding.
        Clip clip{name, node["length"] ? ReadNumber(node["length"].Scalar()) : LongestOf(layers), {}, {}};
        if (clip.length < 0) throw std::runtime_error("its length is negative");
        for (const ClipLayer& layer : layers) AddLayerOf(clip, layer);
        AddOwnKeys(clip, Field(node, "keys", YAML::NodeType::Map));
        AddOwnEvents(clip, Field(node, "events", YAML::NodeType::Map));

        for (Curve& curve : clip.curves) curve.keys = Simplified(curve.keys, curve.channel);
        // Stable, so events at the same time keep their order: those of the layers first, then the
        // clip's own.
        std::ranges::stable_sort(clip.events, {}, &baked::ClipEvent::time);
        return clip;
    }

    float LongestOf(const std::vector<ClipLayer>& layers) {
        float length = 0;
        // This compiles the layers' clips early; AddLayerOf then gets the stored results.
        for (const ClipLayer& layer : layers) length = std::max(length, layer.NaturalEnd(Compiled(layer.ClipName())));
        return length;
    }

    void AddLayerOf(Clip& clip, const ClipLayer& layer) {
        const Clip& source = Compiled(layer.ClipName());
        for (const Curve& curve : source.curves) {
            AddLayer(clip, {curve.target, curve.channel, layer.Place(source, curve, clip.length)});
        }
        std::ranges::copy(layer.PlaceEvents(source, clip.length), std::back_inserter(clip.events));
    }

    void AddOwnKeys(Clip& clip, const YAML::Node& keys) {
        for (const auto& entry : keys) {
            const std::string& heading = entry.first.Scalar();
            for (const Curve& curve : ReadCurves(heading, entry.second, _targets)) {
                if (curve.keys.back().time > clip.length + kSameTime) {
                    throw std::runtime_error(heading + ": a key lies beyond the clip's length");
                }
                AddLayer(clip, curve);
            }
        }
    }

    ClipTargets _targets;
    std::map<std::string, Source> _sources;
};

}  // namespace

CompiledClips CompileClips(const std::vector<std::filesystem::path>& yamlFiles, const baked::Art* rig) {
    Compiler compiler(rig);
    for (const std::filesystem::path& file : yamlFiles) compiler.Read(file);
    const baked::ClipSet set = compiler.CompileAll();

    // The names stand in the order of the encoded clips.
    CompiledClips compiled{{}, baked::EncodeClips(set)};
    for (const Clip& clip : set.clips) compiled.names.push_back(clip.name);
    return compiled;
}

}  // namespace nursery::bake
