#pragma once

#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "game/state/record/game_enums.h"

namespace nursery {

/// The bedroom's vivacity bar: it rises or falls over time, with a pale preview of where it is heading.
class IndicatorPanel final : public Component {
public:
    enum class IndicatorStep { Move, Start, Stop, End, None };
    enum class MoveIndicator { Up, Down };

    static inline Ref<IndicatorPanel> instance;

    // Set by the scene.
    Ref<nursery::Slider> Slider;
    Ref<Image> IndicatorVivacityPlus;
    Ref<SceneObject> _dayStartIcon;
    Ref<SceneObject> _dayEndIconIcon;
    Ref<SceneObject> _nightStartIcon;
    Ref<SceneObject> _nightEndIconIcon;

    Season season = Season::Night;
    IndicatorStep indicatorStep = IndicatorStep::None;
    /// A change set up by `Init` has not reached its end.
    bool IsContinue = false;
    /// It is advancing now.
    bool moveIndikator = false;

    /// Sets up a change of `persent` over `allTime` seconds, which waits for `Move` unless `move`. `onEnd` runs while
    /// the flags above still say that it is under way.
    void Init(float allTime, float persent, bool move, Action onEnd = nullptr);
    /// Resumes or pauses the change.
    void Move(bool move);
    /// Pauses the change and drops its preview.
    void StopIndicator();
    /// Changes the level at once, and stores it.
    void MoveIndicators(MoveIndicator dir, float persent);
    void SetDaytimeIcons(Season daytime) const;
    void SetSeason(Season value) { season = value; }

    bool IsFinish() const { return Slider->Value() == 1; }
    float FillAmountPersent() const { return Slider->Value() * 100; }

private:
    void Wake() override { instance = this; }
    void FixedUpdate() override;
    void Finish();

    float allTime = 0;
    float currentTime = 0;
    float persent = 0;
    float startAmountIndicator = 0;
    Action OnEnd;
};

}  // namespace nursery
