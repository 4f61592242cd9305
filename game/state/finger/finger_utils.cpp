/*
 * Measures the hand's clips into shared lengths and plays one clip, or two in a row, on a
 * skeleton. `Init` has to run before the lengths are of use.
 */
#include "game/state/finger/finger_utils.h"

#include "engine/core/log.h"
#include "engine/tween/tween.h"

namespace nursery::Quv_Tutorials {

void FingerUtils::Init(std::string_view rig) {
    // One clip is measured for each family, such as "Swipe_Up" for the swipes, so a rig whose
    // directions differ in length is not told apart here.
    SWIPE_ANIM_LEENGTH = GetAnimLength(rig, "Swipe_Up");
    TAP_ANIM_LENGTH = GetAnimLength(rig, "Tap");
    TAP_DOWN_ANIM_LENGTH = GetAnimLength(rig, "Tap_Down");
    TAP_UP_ANIM_LENGTH = GetAnimLength(rig, "Tap_Up");
    SHAKE_ANIM_LENGTH = GetAnimLength(rig, "Shake");
    ZOOM_ANIM_LENGTH = GetAnimLength(rig, "Zoom_In");
    DOUBLE_TAP_ANIM_LENGTH = GetAnimLength(rig, "Double_Tap");
    TWIST_ANIM_LENGTH = GetAnimLength(rig, "Twist_ClockWise");
    POINT_ANIM_LENGTH = GetAnimLength(rig, "Point_Up");
    WIPE_ANIM_LENGTH = GetAnimLength(rig, "Wipe");
    CIRCLE_ANIM_LENGTH = GetAnimLength(rig, "Circle_ClockWise");
}

float FingerUtils::GetAnimLength(std::string_view rig, std::string_view name) {
    if (!rig.empty()) return ClipLength(rig, name);
    Log::Error("Finger Manager Is Not Initialised. Call  \"FingerManager.Init()\" in the main thread once");
    return 0;
}

void FingerUtils::SetSkeloAnimation(Ref<Skeleton> anim, std::string_view clip1, std::string_view clip2, bool delay,
                                    float delayFrom, float delayTo, bool loop) {
    if (!anim) return Log::Info("SetAnimation: Anim is null");
    if (delay) {
        // The names are copied into strings because the text behind the views may be gone when the
        // delay ends.
        const auto play = [anim, first = std::string(clip1), second = std::string(clip2)] {
            SetSkeloAnimation(anim, first, second);
        };
        Tween::DelayedCall(Random::Range(delayFrom, delayTo), Bind(anim, play)).Scaled();
        return;
    }
    // Without a first clip the second is ignored too, and the current animation goes on.
    if (clip1.empty()) return;
    // Looping belongs to the last clip. With "Tap_Down" and "Idle", the first plays once and
    // "Idle" repeats; "Idle" alone repeats at once.
    anim->SetClip(clip1, loop && clip2.empty());
    if (!clip2.empty()) anim->QueueClip(clip2, loop);
}

void FingerUtils::SetAnimationAtRandomFrame(Skeleton& anim, int trackIndex, std::string_view animationName, bool loop) {
    anim.SetClip(animationName, loop, trackIndex);
    // The time is set after the clip, on the same track, so that copies started together do not
    // move in step.
    anim.SetClipTime(Random::Range(0.0f, anim.ClipLength(animationName)), trackIndex);
}

}  // namespace nursery::Quv_Tutorials
