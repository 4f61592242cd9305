/*
 * Builds a chain of gestures from the scene's points and plays it on a pooled hand. It has no
 * frame method of its own: the tutorial calls `ReadTouches` through its update callback, and that
 * steers the same tutorial. The finger pool has to be initialised before the tutorial is made,
 * because the tutorial takes its hand in its constructor.
 */
#include "game/state/dev/finger_example.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "game/state/finger/finger_manager.h"

namespace nursery::Quv_Tutorials {
namespace {

constexpr int kChainLoops = 1000;
constexpr int kLastLoops = 5;
constexpr float kDragSeconds = 2;
constexpr float kHoldSeconds = 5;

template <class... Gestures>
FingerTutorial::Chain Endless(Gestures... gestures) {
    // An endless gesture does not run out by itself, so it stays until `ReadTouches` calls
    // `NextStep`.
    return FingerTutorial::ChainOf(gestures.SetLoops(kForever, LoopType::Restart)...);
}

}  // namespace

void EXAMPLE::Wake() {
    FingerManager::Init();
    finger = std::make_unique<FingerTutorial>(Gestures());
    finger->SetLoops(kChainLoops).OnUpdate(Bind(this, &EXAMPLE::ReadTouches)).Play();
}

FingerTutorial::Chain EXAMPLE::Gestures() const {
    using enum Directions;
    using enum RotationType;
    // `at` throws on an empty list, so `array.back()` below is not reached without a point.
    Transform& spot = *array.at(0);
    const Swipe across(*array2.at(0), *array.back());
    std::vector<Vec3> way;
    way.reserve(array.size());
    for (const Ref<Transform>& point : array) way.push_back(point->Position());

    FingerTutorial::Chain chain;
    const auto add = [&chain](const FingerTutorial::Chain& more) {
        chain.insert(chain.end(), more.begin(), more.end());
    };
    add(Endless(Circle(spot, ClockWise), Circle(spot, CounterClockWise), Drag(way, kDragSeconds)));
    add(FingerTutorial::ChainOf(Drag(way, kDragSeconds).SetLoops(kForever, LoopType::Yoyo)));
    add(Endless(Drag(way, kDragSeconds, PathType::CatmullRom), DoubleTap(spot)));
    add(Endless(DragNDrop(way, kDragSeconds, PathType::Linear), DragNDrop(way, kDragSeconds), across, across));
    add(Endless(Tap(spot), Tap(spot, true)));
    add(Endless(Swipe(spot, Left), Swipe(spot, Right), Swipe(spot, Up), Swipe(spot, Down), Swipe(spot, Down, 90)));
    add(Endless(Shake(spot).SetParent(spot), Twist(spot, ClockWise).SetDelay(1), Twist(spot, CounterClockWise)));
    add(Endless(Point(spot, Right, 45), Point(spot, Left), Point(spot, Up), Point(spot, Down)));
    // These two have a finite number of loops and so end unaided: the wipe hands over to the hold,
    // and the end of the hold starts the whole chain again while `kChainLoops` lasts.
    add(FingerTutorial::ChainOf(Wipe(spot).SetLoops(kLastLoops), TapNHold(spot, kHoldSeconds).SetLoops(kLastLoops)));
    return chain;
}

void EXAMPLE::ReadTouches() {
    // Both the gesture and the timer of a hidden finger report each frame.
    if (std::exchange(_lastFrameRead, Time::FrameCount()) == Time::FrameCount()) return;
    // Only the frame in which the last touch lands counts, so resting two fingers does not toggle
    // the hand again and again.
    const bool isSecondFinger = Input::TouchCount() >= 2 && Input::Touches().back().phase == TouchPhase::Began;
    if (Input::WasKeyPressed(Key::RightMouse) || isSecondFinger) {
        finger->IsPlaying() ? finger->Hide() : finger->Show();
    } else if (Input::WasMousePressed()) {
        finger->NextStep();
    }
}

}  // namespace nursery::Quv_Tutorials
