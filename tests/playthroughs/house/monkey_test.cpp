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

bool CarryOff(HouseVisit& game, Babyes who, std::string_view to) {
    const std::string baby(EnumName(who));
    const bool isInBed = BabiesInBedData::IsCharacterInBed(who);
    game.Wait(1);
    SetBedPanel(game, isInBed);
    if (!isInBed) PanTo(game, baby);
    if (game.IsAt(baby, "Toilet/Seat") && !game.IsTarget(baby)) game.Tap("Bathroom/Door");
    if (!game.IsTarget(baby)) return false;
    Carry(game, baby, to);
    EXPECT_NEAR(game.WorldOf(baby).y, -4.3f, 0.5f) << baby;
    return true;
}

/// Where a baby carried to a point stands, give or take the finger's hold on it.
bool IsNear(const HouseVisit& game, Babyes who, std::string_view point) {
    constexpr float kReach = 2;
    return glm::distance(game.WorldOf(EnumName(who)), game.WorldOf(point)) < kReach;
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

    // One baby may sit before another, so whoever can be reached is carried off first. The monkey may also have left
    // one where the others are set down, under them: each round carries those on to the other point first.
    constexpr std::array kPoints{"Bedroom/Points/A", "Bedroom/Points/B"};
    std::vector<Babyes> left(kAllBabies.begin(), kAllBabies.end());
    for (int round = 0; round < kBabyCount && !left.empty(); ++round) {
        const char* point = kPoints[round % kPoints.size()];
        // Those set down at the other point come here one at a time, whoever is on top first.
        const auto carriedOn = [&](Babyes who) {
            const bool isSetDown = std::ranges::find(left, who) == left.end();
            return isSetDown && !IsNear(game, who, point) && CarryOff(game, who, point);
        };
        for (int lift = 0; round > 0 && lift < kBabyCount; ++lift) {
            if (std::ranges::none_of(kAllBabies, carriedOn)) break;
        }
        std::erase_if(left, [&](Babyes who) { return CarryOff(game, who, point); });
    }
    EXPECT_TRUE(left.empty());
}

INSTANTIATE_TEST_SUITE_P(House, HouseMonkey, testing::Values(1, 2, 3));

}  // namespace

}  // namespace nursery::hub
