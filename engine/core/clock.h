#pragma once

#include <cstdint>

namespace nursery {

/// The game's clocks, in seconds. Scaled time stands still at scale 0; unscaled time does not.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    /// After a hitch the game loses time rather than jump.
    static constexpr float kLongestFrame = 0.1f;

    static double Now() { return s_now; }
    static double UnscaledNow() { return s_unscaledNow; }
    /// The length of this frame; `kFixedStep` inside a fixed step.
    static float Delta() { return s_isInFixedStep ? kFixedStep : s_delta; }
    static float UnscaledDelta() { return s_unscaledDelta; }
    static std::int64_t FrameCount() { return s_frame; }

    static float Scale() { return s_scale; }
    static void SetScale(float scale);

    /// Whether a clock has come to a deadline, forgiving the rounding of summed frames.
    static bool HasReached(double now, double deadline);

    // For the frame loop.
    static void BeginFrame(float realSeconds);
    /// Enters the next fixed step that is due; when none is, leaves fixed stepping and answers false.
    static bool NextFixedStep();
    /// Keeps work just done, such as loading, from lengthening the next frame.
    static void ForgiveHitch() { s_isHitchForgiven = true; }

private:
    static inline double s_now = 0;
    static inline double s_unscaledNow = 0;
    static inline double s_fixedNow = 0;
    static inline float s_delta = 0;
    static inline float s_unscaledDelta = 0;
    static inline float s_scale = 1;
    static inline std::int64_t s_frame = 0;
    static inline bool s_isInFixedStep = false;
    static inline bool s_isHitchForgiven = false;
};

}  // namespace nursery
