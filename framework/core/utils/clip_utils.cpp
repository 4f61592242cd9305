/*
 * Answers questions about animation clips by name: how long one lasts, where its data is, and how
 * far apart two of its events are. What cannot be found yields 0 or null instead of an exception.
 */
#include "framework/core/utils/clip_utils.h"

#include <optional>

#include "engine/animation/animator.h"
#include "engine/animation/clip_library.h"
#include "engine/core/log.h"

namespace nursery {

namespace {

// Takes the first match in list order. The result is optional because 0 is a valid event time.
std::optional<float> EventTime(const baked::Clip& clip, std::string_view name) {
    for (const baked::ClipEvent& event : clip.events) {
        if (event.name == name) return event.time;
    }
    Log::Warning("There is no event with {} functionName.", name);
    return std::nullopt;
}

}  // namespace

float Utils::GetClipLength(const Animator& animator, std::string_view clipName) {
    const auto length = animator.ClipLength(clipName);
    if (!length) Log::Error("Animator [{}] have no clip with name: {}", animator.object().name(), clipName);
    return length.value_or(0);
}

const baked::Clip* Extensions::GetClip(const Animator& animator, std::string_view clipName) {
    // Tests whether a length exists, not its value, so a clip of length 0 is still found.
    return animator.ClipLength(clipName) ? LoadClips(animator.ClipSource()).Find(clipName) : nullptr;
}

float Extensions::GetTimeBetweenAnimationEvents(const baked::Clip& animationClip, std::string_view eventAFuncName,
                                                std::string_view eventBFuncName) {
    if (animationClip.events.size() < 2) {
        Log::Warning("There are not enough events in {} for determining the time interval.", animationClip.name);
        return 0;
    }
    // Both are looked up before either is tested, so each missing name gets its own warning.
    const auto a = EventTime(animationClip, eventAFuncName);
    const auto b = EventTime(animationClip, eventBFuncName);
    return a && b ? std::abs(*a - *b) : 0;
}

}  // namespace nursery
