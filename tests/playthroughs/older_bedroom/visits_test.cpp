#include "framework/services/audio/audio_controller.h"
#include "tests/playthroughs/older_bedroom/older_bedtime.h"

namespace nursery::bedroom {
namespace {

/// What the game's music is set to outside the bedroom.
float MusicVolume() {
    return AudioController::GetGroupVolume(StreamGroup::MUSIC);
}

/// The toys on the mobile's four places.
std::array<std::string, 4> BottomSkins(const MobilOld& mobile) {
    return {mobile.NameBottomSkin1, mobile.NameBottomSkin2, mobile.NameBottomSkin3, mobile.NameBottomSkin4};
}

/// How many of the bench's four places beckon for a toy.
int BeckoningPlaces() {
    const auto& places = OlderBedtime::View().mobilConstructor->itemsMobilConstructor;
    return static_cast<int>(std::ranges::count_if(places, [](const auto& place) {
        return place.objAnim->IsActiveInHierarchy() && place.animTut->CurrentState() == "On";
    }));
}

// A night left at the mobile is taken up there: the light on, no blanket, the baby as it was.
TEST(OlderBedroomCampaign, ANightTakenUpAgainRepeatsTheStepThatWasLeft) {
    OlderBedtime bed({.framesPerSecond = 30});
    EnterCampaign(bed, "Unicorn", kNightStep);
    bed.PlayUntil([] { return CloudWish() == "Mobil"; }, "the mobile");
    const MolloStan state = Progress::game().MolloStanBedRoom;
    bed.Open("Bedroom");
    bed.WaitUntil([] { return CloudWish() == "Mobil"; }, "the mobile again");
    EXPECT_TRUE(OlderBedtime::View().LightSwitch->lightOn);
    EXPECT_FALSE(bed.IsActive("Blanket1"));
    EXPECT_EQ(OlderBedtime::View().molloControllerBedroom->curentMolloStan, state);
    bed.PlayUntil([] { return CloudWish() == "GameDiapers"; }, "the end of the night");
}

class OlderBedroomBadRecord : public testing::TestWithParam<int> {};

// A state without clips, a blanket beyond the six, a step beyond the night: the night is played all the same.
TEST_P(OlderBedroomBadRecord, StillPlaysTheNight) {
    OlderBedtime bed({.framesPerSecond = 30});
    EnterCampaign(bed, "Panda", kNightStep);
    Progress::game().MolloStanBedRoom = static_cast<MolloStan>(GetParam());
    Progress::game().Bedcover = GetParam();
    GameManager::instance().SetCampaignGame(GetParam() % 7);
    bed.Open("Bedroom");
    bed.PlayUntil([] { return CloudWish() == "GameDiapers"; }, "the end of the night");
}

INSTANTIATE_TEST_SUITE_P(OlderBedroom, OlderBedroomBadRecord,
                         testing::Values(static_cast<int>(MolloStan::Poo), static_cast<int>(MolloStan::Mobil), -4, 99));

TEST(OlderBedroomCampaign, LeavingDuringTheMobileGivesTheMusicBackAtItsLoudness) {
    OlderBedtime bed({.framesPerSecond = 30});
    const float outside = MusicVolume();
    EnterCampaign(bed, "Kitty", kNightStep);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.1f);
    bed.PlayUntil([&] { return bed.IsTarget("Mobile"); }, "the mobile");
    bed.Tap("Mobile");
    bed.Look("the mobile spins");
    EXPECT_TRUE(AudioController::GetGroup(StreamGroup::MUSIC)->IsMuted());
    bed.Tap("Home");
    bed.WaitForScene("NewSelectionMenu");
    EXPECT_FALSE(AudioController::GetGroup(StreamGroup::MUSIC)->IsMuted());
    EXPECT_FLOAT_EQ(MusicVolume(), outside);
}

TEST(OlderBedroomCampaign, TheConstructorGuidesTheChildThroughATopAndFourToys) {
    OlderBedtime bed({.framesPerSecond = 30});
    EnterCampaign(bed, "Tiba", kNightStep);
    bed.PlayUntil([&] { return bed.IsActive("Constructor"); }, "the constructor");
    bed.WaitForTarget("Tops2");
    bed.Look("choose a top");
    EXPECT_FALSE(bed.IsTarget("Toys0"));
    EXPECT_EQ(BeckoningPlaces(), 0) << "the guide points at one place at a time";
    bed.Tap("Tops2");
    bed.WaitForTarget("Toys4");
    bed.Tap("Toys4");
    bed.Look("a toy on the first place");
    bed.PlayUntil([&] { return bed.IsActive("Mobile/Top"); }, "the mobile");
    EXPECT_EQ(OlderBedtime::View().mobil->NameTopAnim, "3");
    EXPECT_EQ(BottomSkins(*OlderBedtime::View().mobil), (std::array<std::string, 4>{"5", "5", "5", "5"}));
    bed.Wait(1);
    bed.Look("the mobile");
}

// Free play has no guide: a toy goes to every place until one is chosen, and then to that place alone.
TEST(OlderBedroomFreePlay, TheConstructorWithoutItsGuideDressesAllPlacesOrTheChosenOne) {
    BedroomView::IsDayRandom = true;
    OlderBedtime bed({.framesPerSecond = 30});
    EnterFreePlay(bed, "Kitty", Scenes::Bedroom);
    bed.WaitUntil([] { return CloudWish() == "LightSwitch"; }, "the light switch");
    bed.Tap("Lamp");
    bed.WaitForTarget("LeftPanel/Mobil");
    bed.Tap("LeftPanel/Mobil");
    bed.WaitForTarget("Tops1");
    EXPECT_TRUE(bed.IsTarget("Tick"));
    EXPECT_TRUE(bed.IsTarget("Cancel"));
    bed.Wait(0.5f);
    EXPECT_EQ(BeckoningPlaces(), 4);
    bed.Tap("Tops1");
    bed.Tap("Toys2");
    bed.Tap("Slot1/Hook/Toy");
    EXPECT_EQ(BeckoningPlaces(), 0) << "a place is chosen";
    bed.Tap("Toys0");
    bed.Look("a rainbow with a different toy on the second place");
    bed.Tap("Slot1/Hook/Toy");
    EXPECT_EQ(BeckoningPlaces(), 4) << "none is chosen again";
    bed.Wait(0.6f);
    bed.Look("every place beckons");
    bed.Tap("Tick");
    bed.WaitUntil([&] { return bed.IsActive("Mobile/Top"); }, "the mobile");
    const MobilOld& mobile = *OlderBedtime::View().mobil;
    EXPECT_EQ(mobile.NameTopAnim, "2");
    EXPECT_EQ(BottomSkins(mobile), (std::array<std::string, 4>{"3", "1", "3", "3"}));
}

// The button on the baby is listened to although the baby is put in the cradle after the view has woken.
TEST(OlderBedroomCampaign, TakingThePacifierBackMakesTheBabySadAndAsksForItAgain) {
    OlderBedtime bed({.framesPerSecond = 30});
    EnterCampaign(bed, "Puppy", kDayStep);
    bed.PlayUntil([&] { return bed.IsTarget("TakeBack"); }, "the pacifier");
    bed.Tap("TakeBack");
    bed.WaitUntil([] { return OlderBedtime::Clip() == "1_NipleTake"; }, "the pacifier to be taken");
    EXPECT_FALSE(bed.IsActive("TakeBack"));
    bed.WaitUntil([] { return CloudWish() == "Nipple"; }, "the pacifier to be asked for again");
    bed.Look("sad without the pacifier");
    bed.PlayUntil([] { return CloudWish() == "Bedcover"; }, "the blanket");
}

// Each pacifier and each blanket has its own picture, and the one chosen is the one that the baby gets.
TEST(OlderBedroomCampaign, EveryPacifierAndBlanketHasItsPictureAndIsTheOneTheBabyGets) {
    OlderBedtime bed({.framesPerSecond = 30});
    EnterCampaign(bed, "Giraffe", kDayStep);
    bed.WaitUntil([] { return CloudWish() == "Nipple"; }, "the pacifier");
    bed.Tap("LeftPanel/Nipple");
    bed.WaitUntil([] { return OlderBedtime::IsListOpen("1"); }, "the pacifiers");
    bed.Wait(1.2f);
    bed.Look("the pacifiers");
    EXPECT_EQ(RightPanel::instance->ScrollReck->content->object().ChildCount(), 17);
    bed.Tap("1/4");
    bed.WaitUntil([&] { return bed.IsActive("Pacifier/Nipple"); }, "the pacifier in the mouth");
    EXPECT_EQ(bed.Find("Pacifier/Nipple").Get<SpriteRenderer>().sprite,
              BedroomView::Baby().nippleSkins.at(3).InstrumentSkin()._sprite);
    bed.PlayUntil([] { return OlderBedtime::IsListOpen("Bedcover"); }, "the blankets");
    bed.Wait(1.2f);
    bed.Look("the blankets");
    EXPECT_EQ(RightPanel::instance->ScrollReck->content->object().ChildCount(), 6);
    bed.Tap("Bedcover/5");
    bed.WaitUntil([&] { return bed.IsActive("Blanket5"); }, "the fifth blanket");
    EXPECT_EQ(Progress::game().Bedcover, 4);
}

TEST(OlderBedroomFreePlay, ARecordWithoutABabyPutsTibaInTheCradle) {
    OlderBedtime bed({.framesPerSecond = 30});
    EnterFreePlay(bed, "Nobody", Scenes::Bedroom);
    EXPECT_TRUE(bed.IsActive("Baby/Tiba"));
}

}  // namespace
}  // namespace nursery::bedroom
