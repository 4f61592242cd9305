#pragma once

#include <string>
#include <vector>

#include "tests/playthroughs/gameroom/playroom.h"

namespace nursery::gameroom {

/// A visit to the game room in a row that brings a toy early, watched for the toys' results.
class ToyVisit : public testing::Test {
protected:
    struct Outcome {
        std::string toy;
        bool isWon;
    };

    /// Enters in that row and listens to the four toys.
    void Begin(int row);
    /// Waits until that toy's turn has come and its prompt is over.
    void WaitForTurn(const std::string& toy);
    /// Picks it from the games panel when the hand shows it, as a child who follows the hand would.
    void PickFromPanel(const std::string& item);
    void WaitForOutcomes(std::size_t count);

    Playroom game;
    std::vector<Outcome> outcomes;
};

}  // namespace nursery::gameroom
