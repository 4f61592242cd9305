/*
 * Enters a row and gathers the toys' results through their finish events, in the order they
 * finish. Begin has to come first, since outcomes stays empty until it has subscribed.
 */
#include "tests/playthroughs/gameroom_toys/toy_visit.h"

namespace nursery::gameroom {

void ToyVisit::Begin(int row) {
    game.Begin(row);
    for (const char* toy : {"Tower", "GiftBox/Box", "Pyramid", "Puzzle"}) {
        // The name is captured by value, because the loop variable is gone by the time the event
        // fires.
        game.Find(toy).Get<BaseMiniGame>().OnMinigameFinished += Unowned([this, toy](BaseMiniGame&, bool isWon) {
            outcomes.push_back({toy, isWon});
        });
    }
}

void ToyVisit::WaitForTurn(const std::string& toy) {
    game.WaitUntil([&] { return game.Find(toy).Get<BaseMiniGame>().EnabledState; }, "the turn of " + toy);
}

void ToyVisit::PickFromPanel(const std::string& item) {
    game.WaitUntil([&] { return game.IsTarget(item) && !probe::Hints().empty(); }, "the hand on " + item);
    game.Tap(item);
}

void ToyVisit::WaitForOutcomes(std::size_t count) {
    game.WaitUntil([&] { return outcomes.size() >= count; }, std::to_string(count) + " results");
}

}  // namespace nursery::gameroom
