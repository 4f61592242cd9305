#pragma once

#include <string_view>

namespace nursery {

class Animator;

namespace baked {
struct Clip;
}

namespace Utils {

/// In seconds. A missing clip is a logged error, and lasts 0.
float GetClipLength(const Animator& animator, std::string_view clipName);

}  // namespace Utils

namespace Extensions {

/// Null when the animator has no such clip.
const baked::Clip* GetClip(const Animator& animator, std::string_view clipName);

/// The seconds between the first events of those names, in either order. 0, with a warning, unless both are there.
float GetTimeBetweenAnimationEvents(const baked::Clip& animationClip, std::string_view eventAFuncName,
                                    std::string_view eventBFuncName);

}  // namespace Extensions

}  // namespace nursery
