/*
 * Moves about the house by touch: it swipes the camera along, opens and closes the bed panel, and
 * carries babies between beds, zones and the sofa. A carry is one unbroken touch that PickUp
 * begins and DropOn ends, so nothing in between may let go. Positions come in two kinds, world
 * units for the camera and its objects and window pixels for the finger, and are converted just
 * before the finger moves. The bed panel's state matters throughout, so the functions set it
 * before they reach for anything.
 */
#include "tests/harness/players/house_player.h"

#include "engine/input/touch_targets.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "game/hub/beds/characters_panel_holder.h"
#include "game/hub/zones/btn_go_to_scene.h"

namespace nursery::house_player {
namespace {

constexpr int kMostSwipes = 20;
/// A go button grows for a second and its ring fills for five more.
constexpr float kRingStartsTheRoom = 8;

/// In shares of the window.
constexpr float kSwipeHeight = 0.995f;
constexpr float kLongestSwipe = 0.8f;

Vec2 WindowShare(float x, float y) {
    return Vec2(Screen::WindowSize()) * Vec2(x, y);
}

/// How far right of the screen's middle the object is, in screen widths.
float OffsetOf(const SceneObject& object) {
    return (object.transform().Position().x - CameraX()) / Camera::Main()->View().Size().x;
}

bool IsInBed(Game& game, const std::string& baby) {
    return game.Find(baby).FindInParents<hub::Bed>() != nullptr;
}

void ScrollTo(Game& game, const SceneObject& place) {
    constexpr float kInReach = 0.3f;
    const float side = OffsetOf(place) > 0 ? 1 : -1;
    // The side is fixed at the start, so both tests work alike to the left and the right, and a
    // place the camera has already passed counts as reached.
    if (side * OffsetOf(place) < kInReach) return;
    game.SlideTo(WindowShare(0.5f + side * 0.49f, 0.7f), 0.1f);
    // One unit off the true position, so that the first comparison sees a difference. After that
    // the wait ends as soon as the camera has not moved between two looks, as at the end of the
    // house.
    float lastX = CameraX() + 1;
    while (side * OffsetOf(place) > kInReach && std::exchange(lastX, CameraX()) != CameraX()) game.Wait(0.1f);
    // Back to the middle, so that the finger does not stay at the edge.
    game.SlideTo(WindowShare(0.5f, 0.7f), 0.05f);
}

}  // namespace

float CameraX() {
    return Camera::Main()->transform().Position().x;
}

float CameraXCentring(const Game& game, float x) {
    const float halfWidth = Camera::Main()->HalfSize().x;
    // With the ends at -20 and 20 and a half width of 5, an x of 18 becomes 15. The ends must lie
    // at least one view apart, or the clamp's bounds would cross.
    return std::clamp(x, game.Find("LeftEnd").transform().Position().x + halfWidth,
                      game.Find("RightEnd").transform().Position().x - halfWidth);
}

Vec2 OnTheFloor(float share) {
    return WindowShare(share, kSwipeHeight);
}

void Swipe(Game& game, float from, float to) {
    game.GrabAt(OnTheFloor(from));
    game.SlideTo(OnTheFloor(to), 0.1f);
    // The finger rests before it lifts, so the swipe ends from a standstill.
    game.Wait(0.15f);
    game.Release();
}

void Arrive(Game& game) {
    game.WaitForScene(kHouse);
    game.Wait(0.5f);
    if (game.IsActive("RewardPanel/Panel")) game.Tap(kRewardTick);
    // The tip is answered by opening the panel; the next line closes it again, so every arrival
    // ends with the panel shut.
    if (game.IsActive("BedTip/FocusPoint/Hand")) SetBedPanel(game, true);
    SetBedPanel(game, false);
}

void PanTo(Game& game, std::string_view path) {
    const SceneObject& object = game.Find(path);
    for (int swipe = 0; swipe < kMostSwipes && std::abs(OffsetOf(object)) > 0.1f; ++swipe) {
        const float before = CameraX();
        // Half the way lies on either side of the middle: an offset of 0.5 swipes from 0.75 to
        // 0.25, and one of 1.3 is cut to 0.8 and swipes from 0.9 to 0.1.
        const float half = std::clamp(OffsetOf(object), -kLongestSwipe, kLongestSwipe) / 2;
        Swipe(game, 0.5f + half, 0.5f - half);
        // A swipe that hardly moves the camera means it can go no further, so the object stays off
        // centre.
        if (std::abs(CameraX() - before) < 0.1f) return;
    }
}

void SetBedPanel(Game& game, bool isOpen) {
    // The switch toggles, so a tap with the panel already as wanted would undo it. The first cot's
    // height in the window tells which way it stands.
    if ((game.PlaceOf("Holder/Cots/0").y > 0) == isOpen) return;
    game.Tap(kBedSwitch);
    game.Wait(0.6f);
}

void PickUp(Game& game, const std::string& baby) {
    // Read once, before the touch: a baby in bed needs the panel open, any other needs it shut and
    // the camera panned to it.
    const bool isInBed = IsInBed(game, baby);
    SetBedPanel(game, isInBed);
    const SceneObject& object = game.Find(baby);
    const auto isInReach = [&] {
        if (!isInBed) PanTo(game, baby);
        return game.IsTarget(baby);
    };
    game.WaitUntil(isInReach, baby + " to be in reach");
    // The wait above has made sure that the baby can be touched, which is why the point is taken
    // without a check.
    game.GrabAt(Screen::ToWindow(TouchTargets::PointOn(object).value()));
    game.SlideTo(WindowShare(0.5f, 0.45f), 0.1f);
    game.SlideTo(WindowShare(0.5f, 0.7f), 0.1f);
}

void DropOn(Game& game, std::string_view path) {
    const SceneObject& place = game.Find(path);
    ScrollTo(game, place);
    const auto* area = place.Find<Collider2D>();
    const Vec2 aim = area ? area->Bounds().Center() : Vec2(place.transform().Position());
    // The finger goes right of and below the aim by the drag offset, since the carried baby hangs
    // that far from it the other way. This is worked out after the scrolling, because the
    // conversion to the screen depends on where the camera stands.
    const Vec2 finger = aim + Vec2(hub::Drag::kDefaultOffsetOnDrag, -hub::Drag::kDefaultOffsetOnDrag);
    game.SlideTo(Screen::ToWindow(Camera::Main()->WorldToScreen(finger)), 0.2f);
    game.Wait(0.1f);
    game.Release();
    game.Wait(0.1f);
}

void Carry(Game& game, const std::string& baby, std::string_view to) {
    PickUp(game, baby);
    DropOn(game, to);
}

void SendToRoom(Game& game, const std::string& baby, const std::string& stretch) {
    Carry(game, baby, stretch + "/Zone");
    SetBedPanel(game, false);
    game.Tap(stretch + "/Zone/Sign/Go");
}

void AwaitRoomSetGoing(Game& game) {
    const auto isRingFilling = [&game] {
        // The scene is checked first, so the buttons are looked up only while the house is there
        // and loaded.
        return probe::SceneName() == kHouse && !probe::IsLoading() &&
               std::ranges::any_of(kStretchesWithRooms, [&game](std::string_view stretch) {
                   return game.Find(fmt::format("{}/Zone/Sign/Go", stretch))
                       .Get<hub::Btn_GoToScene>()
                       .IsTakingTouches();
               });
    };
    // This returns at once if no go button is taking touches, so the ring must already be filling
    // when it is called.
    game.WaitUntil([&] { return !isRingFilling(); }, "the ring to start its room", kRingStartsTheRoom);
}

void TapCloud(Game& game, const std::string& baby) {
    // A baby in bed is first set on the sofa, because the panel is closed next and the pan needs
    // the baby out in the room.
    if (IsInBed(game, baby)) Carry(game, baby, "LivingRoom/Sofa");
    SetBedPanel(game, false);
    const std::string cloud = baby + "/Cloud";
    const auto isInReach = [&] {
        // Panning is repeated on each try, so a baby that has moved meanwhile is followed.
        PanTo(game, baby);
        return game.IsTarget(cloud);
    };
    game.WaitUntil(isInReach, cloud + " to be in reach");
    game.TapAt(Screen::ToWindow(TouchTargets::PointOn(game.Find(cloud)).value()));
}

}  // namespace nursery::house_player
