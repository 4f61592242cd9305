/*
 * These tests cover two parts of the gift box: the dealer that hands out points to fly to, and the
 * prop that drops when tapped. The dealer is checked by counting distinct points over repeated
 * draws, and the prop by letting the physics run and measuring where it comes to rest.
 */
#include <set>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/rooms/gameroom/gift_box/fall_element.h"
#include "game/rooms/gameroom/gift_box/points_to_fly.h"
#include "tests/harness/empty_room.h"

namespace nursery::gameroom {
namespace {

class Props : public EmptyRoom {
protected:
    PointsToFly& Dealer(int points) {
        auto& dealer = room.Create("Dealer").Add<PointsToFly>();
        for (int i = 0; i < points; ++i) dealer.Points.emplace_back(At(Vec2(i, 0), "Point" + std::to_string(i)));
        return dealer;
    }
};

TEST_F(Props, PointsAreDealtAllButTheLastWithoutRepeatsThenAgain) {
    PointsToFly& dealer = Dealer(5);
    for (int cycle = 0; cycle < 3; ++cycle) {
        std::set<const Transform*> dealt;
        // Of five points the last is held back, so four draws must give four different ones, and
        // the next cycle deals the same four again.
        for (int draw = 0; draw < 4; ++draw) dealt.insert(dealer.GetNextItem().get());
        EXPECT_EQ(dealt.size(), 4) << "cycle " << cycle;
        EXPECT_FALSE(dealt.contains(dealer.Points.back().get()));
    }
}

// Drawing until a fresh point comes up would never end here.
TEST_F(Props, TooFewOrRepeatedPointsStillDeal) {
    PointsToFly& one = Dealer(1);
    // The only point is also the last, so there is nothing to deal and the result is null.
    EXPECT_FALSE(one.GetNextItem());
    EXPECT_FALSE(one.GetNextItemFirst());

    PointsToFly& twice = Dealer(2);
    // With the last point held back, only two copies of the same one remain, so every draw must
    // return it.
    twice.Points = {twice.Points[0], twice.Points[0], twice.Points[1]};
    for (int draw = 0; draw < 4; ++draw) EXPECT_EQ(twice.GetNextItem(), twice.Points[0]);
}

TEST_F(Props, ATappedPropFallsThroughToTheFloorAndLandsThere) {
    SceneObject& floor = room.Create("Floor");
    floor.transform().SetPosition(Vec2(0, -3));
    floor.Add<BoxCollider2D>().SetBox(Vec2(10, 1));

    SceneObject& shelf = room.Create("Shelf");
    shelf.transform().SetPosition(Vec2(0, -0.6f));
    shelf.Add<BoxCollider2D>().SetBox(Vec2(4, 0.2f));

    SceneObject& prop = room.Create("Prop");
    prop.transform().SetPosition(Vec2(0, 0));
    prop.Add<PolygonCollider2D>().SetOutline({{-0.3f, -0.3f}, {0.3f, -0.3f}, {0.3f, 0.3f}, {-0.3f, 0.3f}});
    // The prop starts as a trigger outside the simulation, so it hangs in place until the tap.
    prop.Get<PolygonCollider2D>().isTrigger = true;
    prop.Add<Rigidbody2D>(BodyType::Kinematic).simulated = false;
    prop.Add<FallElement>();

    game.Tap("Prop");
    game.Wait(2.5f);
    // The floor's top is at -2.5 and the prop reaches 0.3 below its centre, which gives -2.2. Held
    // up by the shelf, it would rest at -0.2.
    EXPECT_NEAR(prop.transform().Position().y, -2.2f, 0.1f) << "it passes the shelf and rests on the floor";
    // The collider has to be solid again by the time it reaches the floor, as a trigger would fall
    // through that too.
    EXPECT_FALSE(prop.Get<PolygonCollider2D>().isTrigger);
    EXPECT_FALSE(game.IsTarget("Prop")) << "a second tap does nothing";
}

}  // namespace
}  // namespace nursery::gameroom
