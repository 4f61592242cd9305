/*
 * Carries babies, or walks them, to the places of the house and checks who is let in, where they
 * end up and when the place is free again. Most tests call BeginQuietly first, so that a baby
 * moves only when the test makes it; those about resting then shorten the rest again. A place's
 * own account, Holds() or isBuisy(), is checked beside the baby's position, since a baby may stand
 * at a place that does not count it. The last two tests turn to the camera, which scrolls under a
 * held finger and stops at the ends of the house.
 */
#include "engine/render/camera.h"
#include "framework/services/scenes/scene_loader.h"
#include "game/hub/places/interaction_zone.h"
#include "tests/playthroughs/house/house_visit.h"

namespace nursery::hub {

namespace {

bool IsIn(HouseVisit& game, std::string_view baby, std::string_view place) {
    return game.Find(place).Get<InteractionZone>().Holds(game.Baby(baby));
}

// Sets the baby one unit to the left of the waypoint and lets it walk the rest, so that it arrives
// by its own movement and not by a drop. Arrival shows when the walker's start point becomes the
// waypoint. After BeginQuietly that pointer is null, so the wait cannot end before the walk has.
void WalkTo(HouseVisit& game, std::string_view baby, std::string_view waypoint) {
    auto& point = game.Find(waypoint).Get<Point>();
    point.SetBuisy(false);
    game.Find("Nanny").SetActive(false);
    BabyMovement& walker = game.Baby(baby).Movement();
    walker.transform().SetPosition(Vec2(point.position) - Vec2(1, 0));
    walker.MoveToTargetPoint(point);
    game.WaitUntil([&] { return walker.startPoint() == Ref(point); }, "the baby to arrive");
}

TEST(HousePlaces, TheSofaSeatsSeveralAndThePoolOne) {
    HouseVisit game;
    game.BeginQuietly();
    Carry(game, "Tiba", "LivingRoom/Sofa");
    game.Baby("Tiba").transform().Translate({1.5f, 0});  // Along the sofa, to make room.
    Carry(game, "Kitty", "LivingRoom/Sofa");
    EXPECT_TRUE(IsIn(game, "Tiba", "LivingRoom/Sofa") && IsIn(game, "Kitty", "LivingRoom/Sofa"));
    EXPECT_FLOAT_EQ(game.WorldOf("Kitty").y, game.WorldOf("Sofa/Seat").y);
    game.Look("sofa");

    Carry(game, "Tiba", "Playroom/Pool");
    EXPECT_TRUE(game.IsPlaying("laugh2_sound"));
    game.Wait(3);
    game.Look("pool");
    // Sunk into the pool: at least 1.5 units below its top, but still above the pool's own
    // position.
    EXPECT_LT(game.WorldOf("Tiba").y, game.WorldOf("Pool/Top").y - 1.5f);
    EXPECT_GT(game.WorldOf("Tiba").y, game.WorldOf("Playroom/Pool").y);
    Carry(game, "Kitty", "Playroom/Pool");
    EXPECT_FALSE(IsIn(game, "Kitty", "Playroom/Pool"));
    Carry(game, "Tiba", "Playroom/Points/B");
    Carry(game, "Kitty", "Playroom/Pool");
    EXPECT_TRUE(IsIn(game, "Kitty", "Playroom/Pool"));
}

TEST(HousePlaces, ASlideRunCannotBeInterruptedAndEndsInAWalk) {
    HouseVisit game({.framesPerSecond = 20});
    game.BeginQuietly();
    Carry(game, "Tiba", "Playroom/Slide");
    game.Wait(0.8f);
    game.Look("climbing");
    EXPECT_FALSE(game.Baby("Tiba").drag().IsEnabled());
    auto& slide = game.Find("Playroom/Slide").Get<InteractionZone>();
    EXPECT_FALSE(slide.TryPlaceCharacter(game.Baby("Kitty")));
    // Kitty is not on the slide, so a reset in her name must not cut short the run that Tiba is
    // on.
    slide.ResetState(game.Baby("Kitty"));
    game.WaitForSound("interested2_sound");
    game.Wait(0.4f);
    game.Look("sliding");
    game.WaitForTarget("Tiba");
    EXPECT_FALSE(slide.isBuisy());
    EXPECT_EQ(game.Baby("Tiba").skeleton().CurrentClip(), "Walk_FourLegs");
}

TEST(HousePlaces, TheToiletTakesABabyOnlyWithItsDoorOpen) {
    HouseVisit game;
    game.BeginQuietly();
    Carry(game, "Tiba", "Bathroom/Toilet");
    EXPECT_FALSE(IsIn(game, "Tiba", "Bathroom/Toilet"));
    Carry(game, "Tiba", "Bathroom/Points/B");
    PanTo(game, "Bathroom/Door");
    game.Tap("Bathroom/Door");
    game.Wait(0.6f);
    EXPECT_TRUE(game.IsAt("Bathroom/Door", "Bathroom/DoorOpen"));
    Carry(game, "Tiba", "Bathroom/Toilet");
    EXPECT_TRUE(game.IsAt("Tiba", "Toilet/Seat"));
    game.Look("toilet");
}

TEST(HousePlaces, BabiesWalkOnFromTheCubeAndFromAShutToilet) {
    HouseVisit game({.framesPerSecond = 20});
    game.BeginQuietly();
    for (const char* baby : {"Tiba", "Kitty"}) {
        // BeginQuietly made the rests last 10000 seconds. With both limits at 5 the rest is
        // exactly that long, and the wait of 5.5 below outlasts it.
        game.Baby(baby).Behavior()._minStateTime = game.Baby(baby).Behavior()._maxStateTime = 5;
    }
    WalkTo(game, "Tiba", "Points/WC");
    WalkTo(game, "Kitty", "Points/ToysCube");
    EXPECT_TRUE(IsIn(game, "Kitty", "Playroom/Cube"));
    game.Wait(5.5f);
    for (const char* baby : {"Tiba", "Kitty"}) EXPECT_EQ(game.Baby(baby).skeleton().CurrentClip(), "Walk_FourLegs");
    EXPECT_TRUE(game.IsActive("Cube/Toys"));
}

TEST(HousePlaces, ABabyThatACloudTookAwayLeavesNoClaimOnItsPlace) {
    HouseVisit game;
    game.BeginQuietly();
    game.Baby("Tiba").SelectMenu().SetNeed(NeedsInCloud::Play, Task::GameRoom);
    game.Baby("Kitty").transform().SetPosition(game.WorldOf("Playroom/Points/A"));
    Carry(game, "Tiba", "Playroom/Cube");
    EXPECT_FALSE(game.IsActive("Cube/Toys"));
    game.Wait(0.5f);
    game.Look("cube");
    TapCloud(game, "Tiba");
    game.Wait(0.3f);
    Carry(game, "Kitty", "Playroom/Cube");
    // Tiba sat in the cube before the cloud took her away. Lifting her now must not free the cube,
    // which Kitty holds.
    PickUp(game, "Tiba");
    EXPECT_TRUE(game.Find("Playroom/Cube").Get<InteractionZone>().isBuisy());
}

TEST(HousePlaces, ABabyACloudSeatsInAZoneWaitsThereThoughItsRestRunsOut) {
    HouseVisit game({.framesPerSecond = 20});
    game.BeginQuietly();
    Character& tiba = game.Baby("Tiba");
    tiba.Behavior()._minStateTime = tiba.Behavior()._maxStateTime = 3;
    tiba.SelectMenu().SetNeed(NeedsInCloud::Play, Task::GameRoom);
    PanTo(game, "Playroom/Points/A");
    WalkTo(game, "Tiba", "Playroom/Points/A");  // Where it rests for three seconds before walking on.
    TapCloud(game, "Tiba");
    // Longer than the rest of 3 seconds, so a rest still counting would have sent the baby walking
    // by now.
    game.Wait(4);
    game.Look("waiting in the zone");
    EXPECT_FALSE(SceneLoader::IsLoadingLevel());
    EXPECT_TRUE(game.IsAt("Tiba", "Playroom/Zone/Seat"));
}

TEST(HouseCamera, AFingerRestingAtTheEdgeDropsTheBabyWhereItHasGotTo) {
    HouseVisit game;
    game.BeginQuietly();
    PickUp(game, "Tiba");
    game.SlideTo({1275, 400});
    // The finger stays still while the house scrolls beneath it, so the baby's world position
    // moves on until it has passed the zone.
    game.WaitUntil([&] { return game.WorldOf("Tiba").x > game.WorldOf("Kitchen/Zone").x; }, "the house to scroll");
    game.Release();
    EXPECT_TRUE(game.IsAt("Tiba", "Kitchen/Zone/Seat"));
}

TEST(HouseCamera, SwipesStopAtBothEnds) {
    HouseVisit game({.size = {1680, 720}});
    game.Begin();
    PanTo(game, "LeftEnd");
    // The view stops 0.2 units inside the marker at either end, give or take 0.1.
    EXPECT_NEAR(Camera::Main()->View().min.x, game.WorldOf("LeftEnd").x + 0.2f, 0.1f);
    game.Look("left end");
    PanTo(game, "RightEnd");
    EXPECT_NEAR(Camera::Main()->View().max.x, game.WorldOf("RightEnd").x - 0.2f, 0.1f);
    game.Look("right end");
}

}  // namespace

}  // namespace nursery::hub
