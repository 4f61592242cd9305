#pragma once

namespace nursery {

/// When hints come, and which have been given: `Progress::tutorial()`.
struct TutorialRecord {
    /// The tweens of the rooms' hint hands have ids from 0 up to this one.
    static constexpr int kLastHintId = 52;

    /// Seconds before a hint.
    float delayTutorial = 4;
    bool isTutorialsEnable = true;

    // Each is set once its hint or prompt has been given.
    bool IsLampTutorial = false;
    bool IsNippleButtonTutorial_Night = false;
    bool IsBlanketButtonTutorial_Night = false;
    bool IsMobileButtonTutorial_Night = false;
    bool IsSharmankaButtonTutorial_Night = false;
    bool IsNippleButtonTutorial_Day = false;
    bool IsBlanketButtonTutorial_Day = false;
    bool IsMobileButtonTutorial_Day = false;
    bool IsSharmankaButtonTutorial_Day = false;
    bool IsMobilTutorial = false;
    bool IsTutorialOdialko = false;
    bool IsTutorialOdialkoPanel = false;
    bool IsSharmankaTutorial = false;
    bool IsArrowTutorial = false;
    bool IsPuzzleTutorial = false;
    bool IsRattleTutorial = false;
    bool IsMusicBoxGameroomTutorial = false;
    bool IsTowerBlockTutorial = false;
    bool IsTutorialBathShapmoo = false;
    bool IsTutorialTowel = false;
    bool IsTutorialPistol = false;
    bool IsDiapersTutorial = false;
    bool IsBootleTutorial = false;
    bool IsBlenderTutorial = false;
    bool IsPlateTutorial = false;
    bool IsNipleSound = false;
    bool IsBibSound = false;
    bool IsPiramidSound = false;
    bool IsPlateSound = false;
    bool IsShowerSound = false;
    bool IsWashclothSound = false;
    bool IsCradleSound = false;

    /// Kills the tweens of every hint but that one, without completing them.
    static void KillTutTweensWithoutId(int id);

    bool operator==(const TutorialRecord&) const = default;
};

}  // namespace nursery
