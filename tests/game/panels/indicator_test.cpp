/*
 * Checks that the indicator moves only while told to, stops at its goal and stores the result in
 * the save.
 */
#include <gtest/gtest.h>

#include "game/state/panels/panel_wiring.h"
#include "tests/game/panels/panel_stage.h"

namespace nursery {
namespace {

using Step = IndicatorPanel::IndicatorStep;

TEST(Indicator, RisesOnlyWhileMovedAndEndsOnce) {
    PanelStage room([](SceneObject& canvas) { AddIndicator(canvas).Slider->SetValue(0.5f); });
    IndicatorPanel& bar = *IndicatorPanel::instance;
    int ends = 0;
    // Starting at 50, a gain of 30 over 10 seconds is 3 a second: 65 after five, 80 at the end.
    // The callback adds 100 if IsContinue is already false, so a total of 1 means one call, made
    // while it was still true.
    bar.Init(10, 30, false, Unowned([&] { ends += bar.IsContinue ? 1 : 100; }));
    room.Wait(2);
    EXPECT_EQ(bar.FillAmountPersent(), 50);
    EXPECT_EQ(bar.indicatorStep, Step::Start);

    bar.Move(true);
    room.Wait(5);
    bar.Move(false);
    room.Wait(3);
    room.Look("halfway");
    EXPECT_NEAR(bar.FillAmountPersent(), 65, 0.2f);

    bar.Move(true);
    room.Wait(6);
    EXPECT_NEAR(bar.FillAmountPersent(), 80, 1e-3f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(bar.IsContinue);
    EXPECT_EQ(bar.indicatorStep, Step::None);
    EXPECT_NEAR(Progress::game().IndicatorVivacity, 0.8f, 0.002f);

    // 80 and 34 would make 114, so the bar must stop at full.
    bar.MoveIndicators(IndicatorPanel::MoveIndicator::Up, 34);
    EXPECT_TRUE(bar.IsFinish());
    EXPECT_EQ(Progress::game().IndicatorVivacity, 1);
}

}  // namespace
}  // namespace nursery
