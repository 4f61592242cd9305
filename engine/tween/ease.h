#pragma once

#include <cmath>
#include <numbers>

// The baker eases clip keys with these too, so this header depends on nothing else.
namespace nursery {

/// How a motion gathers and loses speed. After `Linear`, each family comes as in, out and in-out.
enum class Ease {
    // clang-format off
    Unset,  ///< The default: `OutQuad`.
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

namespace easing {

inline constexpr int kFormsPerFamily = 3;

inline float BounceOut(float t) {
    constexpr float kSpan = 2.75f;
    const auto arc = [t](float centre, float depth) {
        const float away = t * kSpan - centre;
        return away * away + 1 - depth;
    };
    if (t * kSpan < 1.0f) return arc(0.0f, 1.0f);
    if (t * kSpan < 2.0f) return arc(1.5f, 1.0f / 4);
    if (t * kSpan < 2.5f) return arc(2.25f, 1.0f / 16);
    return arc(2.625f, 1.0f / 64);
}

/// The curve of a family's "in" form; the other two are made by turning it about.
inline float In(Ease family, float t) {
    constexpr float kPi = std::numbers::pi_v<float>;
    constexpr float kOvershoot = 1.70158f;  // A tenth of the way.
    constexpr float kElasticPeriod = 0.3f;
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
        case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Ease::InBounce: return 1 - BounceOut(1 - t);
        default: return t * t;
    }
}

}  // namespace easing

/// How much of the way is gone when the share `t` of the time is. Exactly 0 and 1 at the ends.
inline float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Unset) ease = Ease::OutQuad;

    const int form = (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % easing::kFormsPerFamily;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0) return easing::In(family, t);
    if (form == 1) return 1 - easing::In(family, 1 - t);
    return t < 0.5f ? easing::In(family, 2 * t) / 2 : 1 - easing::In(family, 2 - 2 * t) / 2;
}

}  // namespace nursery
