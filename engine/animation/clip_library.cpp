/*
 * Reads and decodes each clip file on first use and keeps the result, so later lookups of sets,
 * clips and lengths share one copy.
 */
#include "engine/animation/clip_library.h"

#include <map>

#include "engine/content/content.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"

namespace nursery {

const baked::ClipSet& LoadClips(std::string_view source) {
    auto& loaded = Immortal<std::map<std::string, baked::ClipSet, std::less<>>>();
    if (const auto found = loaded.find(source); found != loaded.end()) return found->second;
    const std::string bytes = Content::ReadClips(source);
    try {
        // Stored only once decoded, so a broken file leaves no entry behind. Entries of a map do
        // not move, which keeps earlier references good.
        return loaded.emplace(source, baked::DecodeClips(bytes)).first->second;
    } catch (const std::runtime_error& error) {
        // Adds the name of the source, which the decoder was not given.
        throw ContentError(fmt::format("{}: {}", source, error.what()));
    }
}

const baked::Clip* LoadClip(std::string_view source, std::string_view clip) {
    const baked::Clip* found = source.empty() ? nullptr : LoadClips(source).Find(clip);
    if (!found) Log::Error("There is no clip '{}' in '{}'", clip, source);
    return found;
}

float ClipLength(std::string_view source, std::string_view clip) {
    const baked::Clip* found = LoadClip(source, clip);
    // A missing clip has been logged by now and counts as 0 long.
    return found ? found->length : 0;
}

}  // namespace nursery
