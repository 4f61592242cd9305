/*
 * Equips the things that the child carries, washes, wipes or draws with. WireToys needs the
 * ToysCube that WirePlayPlaces adds. WireDrawing needs the CameraMove from WireCamera, and it
 * gathers the carried things present at that moment, so babies, toys and laundry come before it.
 * MakePortable and HoldCameraOn hold the setup that several of these things share.
 */
#include "engine/input/event_system.h"
#include "engine/physics/rigidbody.h"
#include "game/hub/drawing/blockers.h"
#include "game/hub/drawing/sponge.h"
#include "game/hub/laundry/washmashine.h"
#include "game/hub/places/toys_cube.h"
#include "game/hub/scene/wiring.h"
#include "game/hub/toys/pinata_boll.h"
#include "game/state/effects/effects.h"

namespace nursery::hub {

namespace {

constexpr std::string_view kBallLayer = "Ball";
constexpr std::string_view kToyLayer = "Toy";
constexpr std::string_view kLaundryLayer = "Laundry";
constexpr std::string_view kDrawingLayer = "Drawing";

constexpr float kBallMass = 17;
constexpr float kBallBounce = 0.65f;
constexpr float kBallDamping = 0.35f;

/// Of the mist's rectangle, whose corners the oval mirror leaves out.
constexpr float kMistToWipe = 0.55f;
constexpr float kFingerWidth = 0.8f;

/// Makes the object something that the child carries and that triggers notice.
CameraFollowBehavior& MakePortable(SceneObject& thing, std::string_view layer) {
    // The group takes over the order of the sprite, so the thing keeps its depth among the others
    // when it becomes a group.
    thing.Add<SortingGroup>().sortingOrder = thing.Get<SpriteRenderer>().sortingOrder;
    thing.SetLayer(layer);
    thing.Get<Collider2D>().collidesWith = LayerMask();
    return thing.Add<CameraFollowBehavior>();
}

void WireBall(SceneObject& room) {
    SceneObject& ball = room["Ball"];
    ball.SetLayer(kBallLayer);
    Meet(ball, {kZoneLayer});
    // The ball lists only the zones; its contact with the walls is declared from their side.
    Meet(room["BallWalls"], {kBallLayer});
    ball.Get<Collider2D>().bounciness = kBallBounce;
    auto& body = ball.Add<Rigidbody2D>();
    body.mass = kBallMass;
    body.linearDamping = body.angularDamping = kBallDamping;
    ball.Add<PinataBoll>()._boom = effects::Add(room, "Boom", effects::Stars());
}

void WireClothes(SceneObject& piece, SceneObject& line) {
    auto& clothes = piece.Add<Clothes>();
    clothes._dirtySpots = {piece["Spots"]};
    for (const auto& shine : piece["Shines"].Children()) clothes._shines.emplace_back(shine->Add<Shine>());
    // The clean cloth is found by name, so a dirty piece needs a namesake under Clean.
    clothes._rootCleanCloth = line[piece.name()];
    // A piece starts out refusing touches, because Drag::IsTakingTouches follows this flag. It can
    // be carried only after someone sets it interactive.
    MakePortable(piece, kLaundryLayer).SetInteractive(false);
}

void WireWasher(SceneObject& washer) {
    // As a trigger the washer notices laundry that enters it instead of pushing it away.
    washer.Get<Collider2D>().isTrigger = true;
    Meet(washer, {kLaundryLayer});
    // The cloud opens once, then idles in a loop until the Close trigger plays its closing clip
    // once.
    washer["Cloud"].Add<Animator>(
        AnimatorController("clips/washer_cloud").Once("Open", "Idle").Loop("Idle").Once("Close").OnTrigger("Close"));

    auto& machine = washer.Add<Washmashine>();
    machine._cloud = washer["Cloud"].Add<CloudWashmashine>();
    // One flag drives the machine: true starts the looping Washing clip, and false returns it to
    // Still.
    machine.m_Animator = washer.Add<Animator>(AnimatorController("clips/washer")
                                                  .Rest("Still")
                                                  .Loop("Washing")
                                                  .OnBool("Washing", true, "Washing")
                                                  .OnBool("Washing", false, "Still"));
    machine._bubbles = effects::Add(washer["Suds"], "Bubbles", effects::Bubbles());
    machine._closedDoor = washer["Body/ClosedDoor"];
    machine._openDoor = washer["Body/OpenDoor"];
    machine._clothRootMahine = washer["Body/Drum"];
}

CameraMoveBlockerOnTouch& HoldCameraOn(SceneObject& object) {
    auto& blocker = object.Add<CameraMoveBlockerOnTouch>();
    blocker._component = object.scene()["Camera"].Get<CameraMove>();
    return blocker;
}

void WireMirror(SceneObject& mirror) {
    auto& mist = mirror.Add<DrawAndErase::ControllerMask>();
    mist.sprites = {mirror["Mist"]};
    mist.percentToRdy = kMistToWipe;
    mist.m_BrushSize = kFingerWidth;
    SceneObject& twinkle = effects::Add(mirror, "Twinkle", effects::Twinkle()).object();
    // The handler captures the twinkle by reference, so it is bound to that same object.
    mist.OnComplete += Bind(twinkle, [&twinkle] { twinkle.SetActive(true); });
    mirror.Add<ControllerMaskEnabler>()._controllerMask = mist;
    HoldCameraOn(mirror).sound = "FetlockDrawing";
}

}  // namespace

void WireToys(Scene& house) {
    SceneObject& room = house["Playroom"];
    auto& cube = room["Cube"].Get<ToysCube>();
    cube._toy = room["Teddy"].Add<Toy>();
    cube._toy->_root = room;
    // MakePortable reads the SpriteRenderer and Collider2D of the thing, so both must already be
    // in the content.
    cube._cameraFollowBehavior = MakePortable(room["Teddy"], kToyLayer);

    room["ToyBox"].Add<ToyBox>()._target = room["ToyBox/Target"].transform();
    Meet(room["ToyBox"], {kToyLayer});
    for (const auto& border : house["ToyBorders"].Children()) {
        // The children of Rests become the points where this border can bring a toy to rest.
        border->Add<ToyBorder>()._closePoints = (*border)["Rests"].Children();
        Meet(*border, {kToyLayer});
    }
    WireBall(room);
}

void WireLaundry(Scene& house) {
    SceneObject& room = house["Laundry"];
    // The piece is taken as the first child of its place, so anything else under a place has to
    // come after it.
    for (const auto& place : room["Dirty"].Children()) WireClothes(place->Child(0), room["Clean"]);
    WireWasher(room["Washer"]);
}

void WireDrawing(Scene& house) {
    SceneObject& picture = house["Playroom/Board/Picture"];
    // The texture gets one texel for each pixel of the collider's area. At 100 pixels per unit,
    // for example, a collider of 4.5 by 3 units would give 450 by 300. Rounding keeps a product
    // such as 449.99 from being cut to 449.
    const IVec2 size = glm::round(picture.Get<BoxCollider2D>().Size() * kPixelsPerUnit);
    auto& board = picture.Add<Drawable>();
    board.drawable_texture = std::make_shared<WritableTexture>(size.x, size.y);
    board.Drawing_Layers = LayerMask::Only({kDrawingLayer});
    auto& blocker = picture.Add<DrawingBlocker>();
    blocker._charactersDrag = house.root().AllInChildren<CharacterDrag>();
    blocker._behaviorDrag = house.root().AllInChildren<CameraFollowBehavior>();
    HoldCameraOn(picture);

    SceneObject& sponge = house["Playroom/Sponge"];
    // The settings live on the picture, and the sponge only refers to them.
    sponge.Add<Sponge>()._drawingSettings = picture.Add<DrawingSettings>();
    HoldCameraOn(sponge);  // After the sponge, which must have said by then that it is held.

    WireMirror(house["Bathroom/Mirror"]);
}

}  // namespace nursery::hub
