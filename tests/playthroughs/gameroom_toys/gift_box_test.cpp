/*
 * Plays the gift box from the tap that opens it to its reported result, against a limit of seven
 * seconds. Open notes the clock right after the tap, and the tests measure their waits from there,
 * so the time the gifts take to appear counts too. The gifts are looked up afresh among the
 * current tap targets, and PopAll taps them until none is left.
 */
#include "engine/core/clock.h"
#include "tests/playthroughs/gameroom_toys/toy_visit.h"

namespace nursery::gameroom {
namespace {

/// Row 9 plays the gift box first.
constexpr int kGiftBoxRow = 9;
constexpr std::size_t kGifts = 6;

class GiftBox : public ToyVisit {
protected:
    void Open() {
        Begin(kGiftBoxRow);
        WaitForTurn("GiftBox/Box");
        game.Look("the closed box");
        game.Tap("GiftBox/Box");
        _openedAt = Time::Now();
        game.WaitUntil([] { return !Gifts().empty(); }, "the gifts");
    }

    // The list is read anew before each tap, since the gifts are in flight and a popped one must
    // drop out of the targets for the loop to end.
    void PopAll() {
        while (!Gifts().empty()) game.TapAt(Gifts().front().box.Center());
    }

    static std::vector<probe::Target> Gifts() {
        std::vector<probe::Target> gifts;
        for (const probe::Target& target : probe::Targets()) {
            if (target.name.find("/Mouth/Gift") != std::string::npos) gifts.push_back(target);
        }
        return gifts;
    }

    double _openedAt = 0;
};

TEST_F(GiftBox, PoppingEveryGiftInTimeWins) {
    Open();
    game.Wait(1.5f);
    EXPECT_EQ(Gifts().size(), kGifts);
    game.Look("the gifts fly out");
    PopAll();
    EXPECT_LT(Time::Now() - _openedAt, 7);
    WaitForOutcomes(1);
    EXPECT_TRUE(outcomes[0].isWon);
    EXPECT_FALSE(game.IsActive("GiftBox/Box"));
}

TEST_F(GiftBox, GiftsLeftFlyingLoseWhenTheSevenSecondsAreUp) {
    Open();
    // Takes off the time Open has already used: if the gifts came 0.5 s after the tap, this waits
    // 6.3 s, and the 0.4 s below then carries the clock past seven.
    game.Wait(6.8f - static_cast<float>(Time::Now() - _openedAt));
    game.Look("the gifts all over the room");
    EXPECT_EQ(Gifts().size(), kGifts) << "a gift left the room before its time was up";
    EXPECT_TRUE(outcomes.empty());
    game.Wait(0.4f);
    game.Look("the gifts pop by themselves");
    WaitForOutcomes(1);
    EXPECT_FALSE(outcomes[0].isWon);
}

TEST_F(GiftBox, TheLastGiftPoppedJustInTimeStillWins) {
    Open();
    game.Wait(6.2f - static_cast<float>(Time::Now() - _openedAt));
    PopAll();
    // Its pop runs on past the seven seconds.
    EXPECT_GT(Time::Now() - _openedAt + 0.5, 7);
    WaitForOutcomes(1);
    EXPECT_TRUE(outcomes[0].isWon);
}

TEST_F(GiftBox, TheStartButtonDuringThePromptOpensOneTurn) {
    Begin(kGiftBoxRow);
    game.WaitUntil([&] { return game.IsPlaying("tg-29"); }, "the prompt");
    game.Tap("BtnTopBox");
    game.Tap("GiftBox/Box");
    game.Wait(1.5f);
    EXPECT_EQ(game.Find("GiftBox/Box/Mouth").Children().size(), kGifts) << "the box was filled twice";
    PopAll();
    WaitForOutcomes(1);
    EXPECT_TRUE(outcomes[0].isWon);
}

}  // namespace
}  // namespace nursery::gameroom
