#include "framework/services/audio/audio_controller.h"
#include "tests/playthroughs/older_bedroom/older_bedtime.h"

namespace nursery::bedroom {
namespace {

bool AreAllButtonsFree() {
    return std::ranges::all_of(LeftPanel::instance->Buttons, [](const auto& button) { return button->interactable; });
}

/// What shows while each activity runs.
std::string ShownBy(const std::string& button) {
    if (button == "Nipple") return "TakeBack";
    if (button == "Mobil") return "Mobile/Top";
    if (button == "Sharmanka") return "MusicBox/Figure";
    return "Blanket2";
}

/// Starts an activity from the left panel and plays it until the child may choose again.
void PlayActivity(OlderBedtime& bed, const std::string& button) {
    const std::string shown = ShownBy(button);
    bed.Tap("LeftPanel/" + button);
    bed.PlayUntil([&] { return bed.IsActive(shown); }, button);
    if (button == "Bedcover") bed.Act();  // The tick.
    bed.PlayUntil([&] { return AreAllButtonsFree() && (button == "Bedcover" || !bed.IsActive(shown)); }, button);
}

// At night the light comes on, the blanket comes off, and then anything may be done until the baby is wide awake,
// when its diaper is full. The next visit of free play is by day.
TEST(OlderBedroomFreePlay, ANightEndsWhenTheBabyIsWideAwake) {
    BedroomView::IsDayRandom = false;
    OlderBedtime bed({.framesPerSecond = 30});
    EnterFreePlay(bed, "Giraffe", Scenes::Bedroom);
    bed.WaitUntil([] { return CloudWish() == "LightSwitch"; }, "the light switch");
    bed.Tap("Lamp");
    bed.WaitUntil([] { return CloudWish() == "Bedcover"; }, "the blanket");
    // The blanket comes off even though the baby is far from awake: there is nothing else to do.
    EXPECT_LT(OlderBedtime::Fill(), 30);
    bed.Drag("NightBlanket", bed.PlaceOf("NightBlanket") + Vec2(300, 0));
    bed.WaitUntil(AreAllButtonsFree, "a free choice");
    for (const char* activity : {"Nipple", "Mobil", "Sharmanka"}) {
        PlayActivity(bed, activity);
        bed.Look(std::string("after ") + activity);
    }
    bed.WaitUntil([] { return CloudWish() == "GameDiapers"; }, "the diaper");
    EXPECT_TRUE(OlderBedtime::View().IsDayRandom);
    EXPECT_FALSE(AudioController::GetGroup(StreamGroup::MUSIC)->IsMuted());
}

TEST(OlderBedroomFreePlay, ADayBeginsWithTheLightGoingOutAndThenLetsTheChildChoose) {
    BedroomView::IsDayRandom = true;
    OlderBedtime bed({.framesPerSecond = 30});
    EnterFreePlay(bed, "Tiba", Scenes::Bedroom);
    EXPECT_EQ(OlderBedtime::View().season, Season::Day);
    EXPECT_EQ(Progress::game().season, Season::Night);
    bed.WaitUntil([] { return CloudWish() == "LightSwitch"; }, "the light switch");
    bed.Tap("Lamp");
    bed.WaitUntil(AreAllButtonsFree, "a free choice");
    for (const char* activity : {"Bedcover", "Mobil"}) PlayActivity(bed, activity);
    EXPECT_TRUE(bed.IsActive("Blanket2"));
    bed.Look("the day's blanket");
}

class OlderBedroomMonkey : public testing::TestWithParam<std::uint32_t> {};

TEST_P(OlderBedroomMonkey, LeavesFreePlayWithNothingStuck) {
    BedroomView::IsDayRandom = GetParam() % 2 == 0;
    OlderBedtime bed({.seed = GetParam(), .framesPerSecond = 30});
    EnterFreePlay(bed, "Puppy", Scenes::Bedroom);
    for (int bout = 0; bout < 12 && OlderBedtime::IsInBedroom(); ++bout) {
        bed.PlayMonkey(4);
        if (OlderBedtime::IsInBedroom()) bed.Act();
    }
    if (!OlderBedtime::IsInBedroom()) return;
    bed.PlayUntil([] { return AreAllButtonsFree() || CloudWish() == "GameDiapers"; }, "a free choice");
}

INSTANTIATE_TEST_SUITE_P(OlderBedroom, OlderBedroomMonkey, testing::Values(2u, 5u, 8u));

/// The step, and the frames in a second.
class OlderBedroomCampaignMonkey : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(OlderBedroomCampaignMonkey, LeavesNothingStuck) {
    const auto [step, framesPerSecond] = GetParam();
    OlderBedtime bed({.seed = 4, .framesPerSecond = framesPerSecond});
    EnterCampaign(bed, "Tiba", step);
    for (int bout = 0; bout < 15 && OlderBedtime::IsInBedroom(); ++bout) {
        bed.PlayMonkey(3);
        if (OlderBedtime::IsInBedroom()) bed.Act();
    }
    bed.PlayUntil([] { return !OlderBedtime::IsInBedroom() || CloudWish() == "GameDiapers"; }, "the end of the visit");
}

// The night ends on the way to the changing table, the day with the next night.
INSTANTIATE_TEST_SUITE_P(OlderBedroom, OlderBedroomCampaignMonkey,
                         testing::Combine(testing::Values(kNightStep, kDayStep), testing::Values(20, 144)));

}  // namespace
}  // namespace nursery::bedroom
