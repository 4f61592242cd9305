/*
 * Turns the cube, pool, slide, sofa and toilet into places where a baby can play. AddPlace does
 * what they share, tying an object to its waypoint, and the other functions add what is special to
 * one place. The waypoints must be wired before, since their Point components are read here.
 * WireBabies and WireToys later look up the places on the same objects.
 */
#include "engine/input/event_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_mask.h"
#include "game/hub/babies/baby_figure.h"
#include "game/hub/places/pool.h"
#include "game/hub/places/slide.h"
#include "game/hub/places/sofa.h"
#include "game/hub/places/toys_cube.h"
#include "game/hub/places/wc.h"
#include "game/hub/scene/wiring.h"

namespace nursery::hub {

namespace {

constexpr float kPoolBallRadius = 0.28f;
constexpr float kPoolBallMass = 0.1f;
constexpr float kPoolBallBounce = 0.45f;

template <class Place>
Place& AddPlace(SceneObject& object, SceneObject& waypoint, std::string clip = {}) {
    auto& place = object.Add<Place>();
    place._pointObj = waypoint.Get<Point>();
    place._pointType = place._pointObj->_type;
    // The slide passes no clip and so keeps an empty name here.
    place._animationInZone = std::move(clip);
    // A seat is optional: without one, _pointCharacter keeps its default.
    if (const SceneObject* seat = object.FindChild("Seat")) place._pointCharacter = seat->transform();
    return place;
}

void WirePoolBall(SceneObject& ball) {
    ball.SetLayer(kPoolLayer);
    auto& shape = ball.Add<CircleCollider2D>(kPoolBallRadius);
    shape.bounciness = kPoolBallBounce;
    shape.friction = 0;  // Or the heap would bear a baby instead of parting.
    // The balls are themselves on the pool layer, so they meet one another as well as the body of
    // a baby. The collider is added before this call, which works on the colliders of the object.
    Meet(ball, {kPoolLayer, kZoneLayer});
    auto& body = ball.Add<Rigidbody2D>();
    body.mass = kPoolBallMass;
    body.freezeRotation = true;
    ball.Add<PoolBoll>();
}

void WirePool(SceneObject& room) {
    AddPlace<Pool>(room["Pool"], room["Points/Pool"], "HousePool")._topPoint = room["Pool/Top"].transform();
    Meet(room["Pool/Walls"], {kPoolLayer});
    for (const auto& ball : room["Pool/Balls"].Children()) WirePoolBall(*ball);
}

void WireSlide(SceneObject& room) {
    SceneObject& elephant = room["Slide"];
    auto& slide = AddPlace<Slide>(elephant, room["Points/Slide"]);
    slide._startPoint = elephant["Start"].transform();
    slide._topPoint = elephant["Top"].transform();
    slide._startMoveDownPoint = elephant["Brink"].transform();
    slide._middlePoints = elephant["Descent"].Children();
    slide._downPoint = elephant["Foot"].transform();

    SceneObject& mask = elephant["Trunk"].AddChild("Mask");
    // The mask borrows the trunk's own sprite, so its outline matches the trunk even if the
    // picture changes. It stays inactive until it is wanted.
    mask.Add<SpriteMask>().sprite = elephant["Trunk"].Get<SpriteRenderer>().sprite;
    mask.SetActive(false);
    slide._mask = {mask};
}

void WireToilet(SceneObject& room) {
    auto& door = room["Door"].Add<WCDoor>();
    door._openPos = room["DoorOpen"].transform();
    AddPlace<WC>(room["Toilet"], room["Points/WC"], "4_Idle")._door = door;
}

}  // namespace

void WirePlayPlaces(Scene& house) {
    SceneObject& playroom = house["Playroom"];
    AddPlace<ToysCube>(playroom["Cube"], playroom["Points/ToysCube"], std::string(kBlockClip))._toys =
        playroom["Cube/Toys"];
    WirePool(playroom);
    WireSlide(playroom);
    AddPlace<Sofa>(house["LivingRoom/Sofa"], house["LivingRoom/Points/Sofa"], "4_MusicWave");
    WireToilet(house["Bathroom"]);
}

}  // namespace nursery::hub
