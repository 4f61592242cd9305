#pragma once

#include <gtest/gtest.h>

#include "engine/scene/scene_manager.h"
#include "game/hub/babies/character.h"
#include "game/hub/beds/babies_in_bed_data.h"
#include "tests/harness/players/house_player.h"

namespace nursery::hub {

using namespace house_player;

/// A game that has been played before, with every baby out of bed.
class HouseVisit : public Game {
public:
    explicit HouseVisit(DriverOptions options = {}) : Game(std::move(options)) {
        WaitForScene("MainMenu");
        // The rooms have tests of their own; here it only matters which one is entered.
        for (const char* room : {"Kitchen", "Bedroom", "BathsRoom", "Diapers", "GameRoom"})
            SceneManager::Register({.name = room});
        BabiesInBedData().SetBabyInBed(Babyes::Tiba, false);
    }

    void Begin() {
        Open(kHouse);
        Arrive(*this);
    }

    /// Begins with the babies sitting where they are put, so that none wanders into what a test is watching.
    void BeginQuietly() {
        constexpr float kForAges = 10000;
        Begin();
        for (const Babyes who : kAllBabies) {
            Character& baby = Baby(EnumName(who));
            baby.Movement().ResetAllVariables();
            baby.Behavior().Reset();
            baby.Behavior()._minStateTime = baby.Behavior()._maxStateTime = kForAges;
            baby.Movement().SetStartPoint(nullptr);
            baby.transform().SetPosition(Vec2(26 + 3 * static_cast<int>(who), -4.2f));
        }
    }

    Character& Baby(std::string_view name) const { return Find(name).Get<Character>(); }
    Vec2 WorldOf(std::string_view path) const { return Find(path).transform().Position(); }
    bool IsAt(std::string_view path, std::string_view place) const {
        return glm::distance(WorldOf(path), WorldOf(place)) < 0.01f;
    }
};

}  // namespace nursery::hub
