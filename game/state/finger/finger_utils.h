#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/core/random.h"

namespace nursery::Quv_Tutorials {

/// The lengths of the finger's clips, which time every gesture, and a few helpers.
class FingerUtils {
public:
    // In seconds, once `Init` has run.
    static inline float SWIPE_ANIM_LEENGTH = 0;
    static inline float TAP_ANIM_LENGTH = 0;
    static inline float TAP_DOWN_ANIM_LENGTH = 0;
    static inline float TAP_UP_ANIM_LENGTH = 0;
    static inline float SHAKE_ANIM_LENGTH = 0;
    static inline float ZOOM_ANIM_LENGTH = 0;
    static inline float DOUBLE_TAP_ANIM_LENGTH = 0;
    static inline float TWIST_ANIM_LENGTH = 0;
    static inline float POINT_ANIM_LENGTH = 0;
    static inline float WIPE_ANIM_LENGTH = 0;
    static inline float CIRCLE_ANIM_LENGTH = 0;
    /// The length of a timer that runs until it is killed.
    static constexpr float kInfinity = 1000;

    static void Init(std::string_view rig);
    /// Without a rig or such a clip, it logs an error and answers 0.
    static float GetAnimLength(std::string_view rig, std::string_view name);

    /// Plays one clip, or two in a row; `loop` is for the last. With `delay` it does so a random while later, and
    /// does not loop.
    static void SetSkeloAnimation(Ref<Skeleton> anim, std::string_view clip1, std::string_view clip2 = {},
                                  bool delay = false, float delayFrom = 0, float delayTo = 0, bool loop = false);
    static void SetAnimationAtRandomFrame(Skeleton& anim, int trackIndex, std::string_view animationName, bool loop);

    /// Answers a shuffled copy.
    template <class T>
    static std::vector<T> Shuffle(std::vector<T> list) {
        for (std::size_t n = list.size(); n > 0; --n) std::swap(list[n - 1], list[Random::Index(n)]);
        return list;
    }
};

}  // namespace nursery::Quv_Tutorials
