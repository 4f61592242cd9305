/*
 * Queues what is posted and plays it into one shared state at the start of a frame, so that what
 * the getters report stays the same until the next `BeginFrame`. That call first clears away what
 * lasted one frame only, then hands the queue to the `Take` overloads in order. The first event
 * that would hide a change already made in this frame stops the queue, and it and what is behind
 * it wait for the next frame. A finger therefore steps through its phases one frame at a time,
 * however quickly its events were posted.
 */
#include "engine/input/input.h"

#include <bitset>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/immortal.h"

namespace nursery {
namespace {

using Keys = std::bitset<static_cast<std::size_t>(Key::RightMouse) + 1>;

struct FingerDown {
    int finger;
    Vec2 position;
};
struct FingerMove {
    int finger;
    Vec2 position;
};
struct FingerUp {
    int finger;
    bool isCancelled;
};
struct KeyChange {
    std::size_t key;
    bool isDown;
};
struct CancelAll {};
using Posted = std::variant<FingerDown, FingerMove, FingerUp, KeyChange, std::string, CancelAll>;

/// Each `Take` answers false when the event has to wait for the next frame, lest it hide a change made in this one.
struct InputState {
    std::vector<Posted> queue;
    std::vector<Touch> touches;
    std::optional<int> mouseFinger;
    Vec2 mousePosition{0};
    Keys held;
    // Set by a key going down and cleared with the next frame, whereas `held` lasts until the
    // release.
    Keys pressed;
    std::string typed;
    bool isMultiTouch = true;

    Touch* Find(int finger) {
        const auto found = std::find_if(touches.begin(), touches.end(), [=](auto& t) { return t.finger == finger; });
        return found == touches.end() ? nullptr : &*found;
    }

    bool HasLift() const {
        return std::any_of(touches.begin(), touches.end(), [](auto& t) { return t.phase == TouchPhase::Ended; });
    }

    bool Take(const FingerDown& down) {
        // The lift may free the place of the mouse or of the only finger.
        if (HasLift()) return false;
        if (Find(down.finger)) {
            // Either this ends the old touch now or, if that touch began or moved in this frame,
            // it does nothing yet. The down stays in the queue both ways and is tried again next
            // frame, when the old touch can be ended or is gone.
            Take(FingerUp{down.finger, true});  // Its lift was lost.
            return false;
        }
        // True means used up: the finger is dropped, and its later moves and lift find no touch to
        // change.
        if (!isMultiTouch && !touches.empty()) return true;
        // A new mouse finger goes to the front even if older fingers are still down, which keeps
        // the mouse first in the list.
        touches.insert(mouseFinger ? touches.end() : touches.begin(), {down.finger, TouchPhase::Began, down.position});
        if (!mouseFinger) mouseFinger = down.finger;
        return true;
    }

    bool Take(const FingerMove& move) {
        Touch* touch = Find(move.finger);
        if (!touch || touch->phase == TouchPhase::Ended || touch->position == move.position) return true;
        // The frame of `Began` has to show the place of the press, so the move waits. Further
        // moves in a frame that already has one are added up: from x = 10 to 12 and then to 15
        // gives a delta of 5.
        if (touch->phase == TouchPhase::Began) return false;
        touch->phase = TouchPhase::Moved;
        touch->delta += move.position - touch->position;
        touch->position = move.position;
        return true;
    }

    bool Take(const FingerUp& up) {
        Touch* touch = Find(up.finger);
        if (!touch || touch->phase == TouchPhase::Ended) return true;
        // A lift needs a frame of its own. Down, move and up posted together are seen as `Began`,
        // `Moved` and `Ended` in three successive frames.
        if (touch->phase != TouchPhase::Stationary) return false;
        touch->phase = TouchPhase::Ended;
        touch->isCancelled = up.isCancelled;
        return true;
    }

    bool Take(const KeyChange& change) {
        // Holds back a release that comes in the same frame as its press. A release followed by a
        // new press fits into one frame, since a release does not set `pressed`.
        if (pressed[change.key]) return false;
        held[change.key] = change.isDown;
        pressed[change.key] = change.isDown;
        return true;
    }

    bool Take(const std::string& text) {
        // Text behind a key press waits, so where a frame has both, the text came before the key.
        // A reader can apply `TypedText` first and then the keys.
        if (pressed.any()) return false;
        typed += text;
        return true;
    }

    bool Take(CancelAll) {
        held.reset();
        // Stops at the first finger that began or moved in this frame. The event then stays at the
        // head of the queue, and by the next frame the fingers are stationary and can be ended.
        // Those ended already do not stand in the way.
        return std::all_of(touches.begin(), touches.end(), [this](auto& t) { return Take(FingerUp{t.finger, true}); });
    }

    void ForgetLastFrame() {
        // Ended touches go first, because the next line takes a missing touch to mean that the
        // mouse is free. The fingers that remain do not inherit the mouse; the next one to come
        // down gets it.
        std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
        if (mouseFinger && !Find(*mouseFinger)) mouseFinger.reset();
        // Building the touch anew also sets its delta back to zero.
        for (Touch& touch : touches) touch = {touch.finger, TouchPhase::Stationary, touch.position};
        pressed.reset();
        typed.clear();
    }
};

InputState& State() {
    return Immortal<InputState>();
}

bool IsMouseIn(TouchPhase phase) {
    return Input::MouseTouch() && Input::MouseTouch()->phase == phase;
}

}  // namespace

// The span looks into the live list, so it must not be kept beyond the next `BeginFrame`.
std::span<const Touch> Input::Touches() {
    return State().touches;
}

const Touch* Input::MouseTouch() {
    return State().mouseFinger ? State().Find(*State().mouseFinger) : nullptr;
}

Vec2 Input::MousePosition() {
    return State().mousePosition;
}

bool Input::IsMouseHeld() {
    // A lifted finger stays listed for the frame of its lift, so having a touch is not enough.
    return MouseTouch() && !WasMouseReleased();
}

bool Input::WasMousePressed() {
    return IsMouseIn(TouchPhase::Began);
}

bool Input::WasMouseReleased() {
    return IsMouseIn(TouchPhase::Ended);
}

bool Input::IsKeyHeld(Key key) {
    return State().held[static_cast<std::size_t>(key)];
}

bool Input::WasKeyPressed(Key key) {
    return State().pressed[static_cast<std::size_t>(key)];
}

std::string_view Input::TypedText() {
    return State().typed;
}

void Input::SetMultiTouch(bool isOn) {
    // Works at once, not through the queue. Fingers that are already down stay.
    State().isMultiTouch = isOn;
}

bool Input::IsMultiTouch() {
    return State().isMultiTouch;
}

void Input::PostTouchDown(int finger, Vec2 position) {
    State().queue.emplace_back(FingerDown{finger, position});
}

void Input::PostTouchMove(int finger, Vec2 position) {
    State().queue.emplace_back(FingerMove{finger, position});
}

void Input::PostTouchUp(int finger) {
    State().queue.emplace_back(FingerUp{finger, false});
}

void Input::PostTouchCancel(int finger) {
    State().queue.emplace_back(FingerUp{finger, true});
}

void Input::PostKey(Key key, bool isDown) {
    State().queue.emplace_back(KeyChange{static_cast<std::size_t>(key), isDown});
}

void Input::PostText(std::string_view text) {
    State().queue.emplace_back(std::string(text));
}

void Input::PostCancelAll() {
    State().queue.emplace_back(CancelAll{});
}

void Input::BeginFrame() {
    auto& state = State();
    state.ForgetLastFrame();
    const auto take = [&state](const auto& event) { return state.Take(event); };
    auto next = state.queue.begin();
    while (next != state.queue.end() && std::visit(take, *next)) ++next;
    state.queue.erase(state.queue.begin(), next);
    // Without a mouse finger the old value is left, which is how the place of the last lift is
    // kept.
    if (const Touch* mouse = MouseTouch()) state.mousePosition = mouse->position;
}

}  // namespace nursery
