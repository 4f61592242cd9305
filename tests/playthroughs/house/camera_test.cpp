#include "game/hub/camera/camera_mover_to_patient_with_task.h"
#include "game/state/needs/baby_need_controller.h"
#include "tests/playthroughs/house/house_visit.h"

namespace nursery::hub {
namespace {

/// The babies that lie in the bed panel: the other two wait in the house.
constexpr std::array kSleepers{Babyes::Tiba, Babyes::Kitty, Babyes::Puppy, Babyes::Panda};

bool IsInBed(const BabySelectMenu& baby) {
    return BabiesInBedData::IsCharacterInBed(baby._babyesType);
}

/// A visit opens on the first baby with a need that stands in the house, whose cloud the child can see: one with a
/// need that lies in the bed panel shows no cloud, and the panel, shut, is off the screen. A needy sleeper first in
/// the list is the common case, as a first visit puts four babies to bed whichever have needs.
TEST(HouseCamera, AVisitOpensOnTheFirstNeedyBabyInTheHouseAndNotOneInBed) {
    int passedASleeper = 0;
    for (const std::uint32_t seed : {1U, 2U, 3U, 4U, 5U, 6U}) {
        HouseVisit game({.seed = seed});
        for (const Babyes baby : kSleepers) BabiesInBedData().SetBabyInBed(baby, true);
        for (const Babyes baby : kAllBabies) BabyNeedController::SetNeed(baby, Task::GameRoom);
        // Looked at as soon as the house is there, before any baby has stood up to walk off.
        game.Open(kHouse);
        game.WaitForScene(kHouse);
        const auto& babies = game.Find("Camera").Get<CameraMoverToPatientWithTask>()._babySelectMenus;
        const auto needy = [](const auto& baby) { return baby->task() != Task::None; };
        const auto first = std::ranges::find_if(babies, needy);
        const auto inHouse =
            std::ranges::find_if(babies, [&](const auto& baby) { return needy(baby) && !IsInBed(*baby); });
        ASSERT_NE(first, babies.end());
        if (inHouse == babies.end()) continue;

        const SceneObject& baby = (*inHouse)->object();
        EXPECT_NEAR(CameraX(), CameraXCentring(game, baby.transform().Position().x), 0.05f)
            << "seed " << seed << ", " << baby.name();
        const Rect window{{0, 0}, game.options().size};
        EXPECT_TRUE(window.Contains(game.PlaceOf(baby.name() + "/Cloud"))) << "seed " << seed << ", " << baby.name();
        if (first == inHouse) continue;
        ++passedASleeper;
        EXPECT_FALSE(game.IsActive((*first)->object().name() + "/Cloud"));
        game.Wait(1.5f);
        game.Look("past " + (*first)->object().name() + " in bed to " + baby.name());
    }
    EXPECT_GT(passedASleeper, 0) << "no seed put a needy sleeper first";
}

}  // namespace
}  // namespace nursery::hub
