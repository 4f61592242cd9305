#include <cstdlib>

#include "game/aquarium/entry/aquarium.h"
#include "game/hub/zones/btn_go_to_scene.h"
#include "tests/playthroughs/house/house_visit.h"

namespace nursery::hub {

namespace {

/// NURSERY_MONKEY_MINUTES makes it a soak test.
int Minutes() {
    const char* minutes = std::getenv("NURSERY_MONKEY_MINUTES");
    return minutes ? std::atoi(minutes) : 2;
}

bool CarryOff(HouseVisit& game, Babyes who) {
    const std::string baby(EnumName(who));
    const bool isInBed = BabiesInBedData::IsCharacterInBed(who);
    game.Wait(1);
    SetBedPanel(game, isInBed);
    if (!isInBed) PanTo(game, baby);
    if (game.IsAt(baby, "Toilet/Seat") && !game.IsTarget(baby)) game.Tap("Bathroom/Door");
    if (!game.IsTarget(baby)) return false;
    Carry(game, baby, "Bedroom/Points/A");
    EXPECT_NEAR(game.WorldOf(baby).y, -4.3f, 0.5f) << baby;
    return true;
}

class HouseMonkey : public testing::TestWithParam<std::uint32_t> {};

TEST_P(HouseMonkey, LeavesEveryBabyInTheHouseAndDraggable) {
    HouseVisit game({.seed = GetParam(), .framesPerSecond = 20});
    game.Begin();
    // No room or aquarium starts, so that all the mischief adds up in one visit.
    const SceneObject& house = game.Find("Hub").scene().root();
    for (const auto& button : house.AllInChildren<Btn_GoToScene>()) button->object().SetActive(false);
    for (const auto& button : house.AllInChildren<aquarium::AquariumButton>(Search::All)) {
        button->DestroyComponent();
    }
    for (int minute = 0; minute < Minutes(); ++minute) {
        for (const char* place : {"Washer", "Bathroom/Toilet", "Sofa/Seat", "ToyBox", "Playroom/Slide"}) {
            PanTo(game, place);
            game.PlayMonkey(12);
        }
    }
    game.Look("afterwards");

    // One baby may sit before another, so whoever can be reached is carried off first.
    std::vector<Babyes> left(kAllBabies.begin(), kAllBabies.end());
    for (int round = 0; round < kBabyCount; ++round)
        std::erase_if(left, [&](Babyes who) { return CarryOff(game, who); });
    EXPECT_TRUE(left.empty());
}

INSTANTIATE_TEST_SUITE_P(House, HouseMonkey, testing::Values(1, 2, 3));

}  // namespace

}  // namespace nursery::hub
