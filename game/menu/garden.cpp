/*
 * One table drives most of the garden: each row names a group of the scene, and each child of that
 * group gets an endless motion there and back. The butterflies also flap, by a separate tween on
 * their width. The logo's two letterings both sway, while a follower of the language decides which
 * of them is active.
 */
#include "game/menu/garden.h"

#include "engine/tween/tween.h"
#include "framework/core/language_ui/language_text_key.h"
#include "framework/core/localization/languages.h"

namespace nursery {
namespace {

/// A motion there and back for each child of a group.
struct Sway {
    const char* group;
    Vec2 offset;
    float degrees;
    float seconds;
    /// Each child starts this much after the one before.
    float stagger;
};

constexpr Sway kSways[] = {
    {"Clouds", {0.9f, 0}, 0, 9, 1.7f},
    {"Sun", {0, 0}, 30, 6, 0},
    {"Flowers", {0, 0}, 9, 1.7f, 0.23f},
    {"Hanging", {0, 0}, 7, 1.5f, 0.4f},
    {"Butterflies", {0.7f, 0.4f}, -24, 2.6f, 0.9f},
    {"Logo/English", {0, 0.09f}, 0, 1.1f, 0.16f},
    {"Logo/Russian", {0, 0.09f}, 0, 1.1f, 0.16f},
};

constexpr float kFoldedWings = 0.4f;
constexpr float kFlapSeconds = 0.24f;

/// Shows the lettering of the current language.
class LogoLanguage final : public LanguageFollower {
    // Exactly one lettering is active: Russian for Russian, English for every other language.
    void Refresh() override {
        const bool isRussian = Languages::GetLanguage() == Language::Russian;
        object()["Russian"].SetActive(isRussian);
        object()["English"].SetActive(!isRussian);
    }
};

void StartSway(const SceneObject& group, const Sway& sway) {
    for (int i = 0; i < group.ChildCount(); ++i) {
        Transform& thing = group.Child(i).transform();
        // The delay grows with the child's index, so the group moves as a wave. With the clouds'
        // 1.7 s, the first sets off at once and the third after 3.4 s.
        const auto repeat = [&](Tween tween) { tween.SetEase(Ease::InOutSine).Delay(i * sway.stagger).Yoyo(); };
        // A zero offset or angle makes no tween. Butterflies have both, so they drift and tilt at
        // once.
        if (sway.offset != Vec2(0)) repeat(Tween::MoveLocalBy(thing, sway.offset, sway.seconds));
        if (sway.degrees != 0) repeat(Tween::RotateBy(thing, sway.degrees, sway.seconds));
    }
}

}  // namespace

void AnimateGarden(Scene& garden) {
    garden["Logo"].Add<LogoLanguage>();
    for (const Sway& sway : kSways) StartSway(garden[sway.group], sway);
    for (const Ref<SceneObject>& butterfly : garden["Butterflies"].Children()) {
        // Closing to 0.4 of the width takes 0.24 s and opening as long, so a full flap lasts 0.48
        // s.
        Tween::ScaleX(butterfly->transform(), kFoldedWings, kFlapSeconds).Yoyo();
    }
}

}  // namespace nursery
