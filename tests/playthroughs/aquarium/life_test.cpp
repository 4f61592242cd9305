/*
 * Checks what brings placed decorations to life: bubble streams, their sound and the blinking
 * eyes. Each test enters the decorating scene with one shelf open, places an item and then reads
 * the particle systems under its place, or counts blink events. Failed drags come up repeatedly,
 * because an item that returns has to resume its effects exactly once.
 */
#include "engine/render/particles/particle_system.h"
#include "game/aquarium/decor/blinking_eyes.h"
#include "tests/harness/players/aquarium_player.h"

namespace nursery::aquarium {
namespace {

using namespace aquarium_player;

class Life : public testing::Test {
protected:
    void Enter(std::string_view category) {
        EnterFromHouse(game, "Decorating");
        game.WaitForScene("AquariumDecor");
        OpenCategory(game, category);
    }

    // The point is a path below Decor, such as Jug/MouthBubbles. This asks whether new bubbles are
    // being emitted, which is separate from the bubbling sound.
    bool IsBubbling(std::string_view point) const {
        return game.Find("Decor/" + std::string(point) + "/Stream").Get<ParticleSystem>().IsEmitting();
    }

    Game game;
};

// Names an item, the stream that must run for it and the stream of the same place that must not.
struct Bubbling {
    std::string item;
    std::string streaming;
    std::string still;
};

class BubblesOfEachItem : public Life, public testing::WithParamInterface<Bubbling> {};

TEST_P(BubblesOfEachItem, RiseFromTheMouthThatTheItemHas) {
    const Bubbling& bubbling = GetParam();
    // Drops the last character: Jug4 becomes Jug. This holds as long as item numbers have a single
    // digit.
    const std::string place = bubbling.item.substr(0, bubbling.item.size() - 1);
    Enter(place + "Panel");
    aquarium_player::Place(game, bubbling.item, "Decor/" + place);
    game.Wait(0.5f);
    EXPECT_TRUE(IsBubbling(place + "/" + bubbling.streaming));
    EXPECT_FALSE(IsBubbling(place + "/" + bubbling.still));
    EXPECT_TRUE(game.IsPlaying("bubbles"));
}

INSTANTIATE_TEST_SUITE_P(Items, BubblesOfEachItem,
                         testing::Values(Bubbling{"Grotto1", "CaveBubbles", "CastleBubbles"},
                                         Bubbling{"Grotto3", "CastleBubbles", "CaveBubbles"},
                                         Bubbling{"Jug2", "MouthBubbles", "SideBubbles"},
                                         Bubbling{"Jug4", "SideBubbles", "MouthBubbles"},
                                         Bubbling{"Jug5", "SideBubbles", "MouthBubbles"}));

TEST_F(Life, TheEyesMoveToTheDoorOfTheirGrottoAndNeverBlinkTwiceOver) {
    Enter("GrottoPanel");
    const auto& eyes = game.Find("Decor/Grotto/Eyes");
    int blinks = 0;
    // Counts the events themselves, as a doubled blink could not be told apart by sound.
    eyes.Get<BlinkingEyesAnimator>().Blinking += Unowned([&blinks] { ++blinks; });

    aquarium_player::Place(game, "Grotto1", "Decor/Grotto");
    const Vec2 cave = Vec2(eyes.transform().LocalPosition());
    aquarium_player::Place(game, "Grotto3", "Decor/Grotto");
    EXPECT_NE(Vec2(eyes.transform().LocalPosition()), cave) << "a castle's door is elsewhere";

    // A failed drag brings the castle back. Dragging the castle itself away again brings it back once more,
    // with no stop before: each return restarts the blinking, which must not stack.
    for (const char* item : {"Grotto2", "Grotto3", "Grotto3"}) {
        CarryTo(game, item, "Tank/Light/Ray1");
        game.Release();
        game.Wait(0.2f);
    }
    // Forgets the blinks of the drags above. The wait then lines the count up with a blink: from
    // there, 12 seconds hold the blinks at 5 and 10, so exactly two. A second, stacked cycle would
    // add more.
    blinks = 0;
    game.WaitUntil([&] { return blinks > 0; }, "the eyes to blink", 6);
    blinks = 0;
    game.Wait(12);
    EXPECT_EQ(blinks, 2) << "one blink every five seconds";
    game.Look("the castle's eyes");
}

TEST_F(Life, PressingThePlacedItemSilencesItsBubblingButKeepsItsBubbles) {
    Enter("JugPanel");
    aquarium_player::Place(game, "Jug2", "Decor/Jug");
    // The jug's own icon is grabbed, so the sound stops while the stream runs on, in contrast to
    // grabbing another jug further down.
    game.Grab("Jug2");
    EXPECT_FALSE(game.IsPlaying("bubbles"));
    EXPECT_TRUE(IsBubbling("Jug/MouthBubbles"));
    game.Wait(0.3f);
    game.Release();
    game.Wait(0.5f);
    EXPECT_TRUE(IsBubbling("Jug/MouthBubbles"));

    game.Grab("Jug4");  // Another jug stops the bubbles too, until the failed drag brings the second jug back.
    EXPECT_FALSE(IsBubbling("Jug/MouthBubbles"));
    game.Release();
    game.Wait(0.2f);
    EXPECT_TRUE(IsBubbling("Jug/MouthBubbles"));
    EXPECT_TRUE(game.IsPlaying("bubbles")) << "at once, without the swell of a placing";
}

}  // namespace
}  // namespace nursery::aquarium
