/*
 * Plays random touches, back keys and pauses for a set number of frames. Play draws pranks from a
 * weighted table, and these are built from Press, Slide, Lift and Pass. Frames run only in Pass,
 * which counts down the shared _framesLeft; at 0, Press, Slide and Pass do nothing more and the
 * current prank runs through to its end, where Lift still raises its fingers. All choices come
 * from _chance, so the order of the draws is part of what a seed repeats.
 */
#include "tools/drive/monkey.h"

#include "engine/loop/application.h"
#include "engine/platform/screen.h"
#include "tools/drive/game_probe.h"

namespace nursery {
namespace {

constexpr int kFirstFinger = 0;
constexpr int kSecondFinger = 1;
constexpr int kFirstPalmFinger = 2;
constexpr int kPalmFingers = 3;
constexpr float kShareAimedAtTargets = 0.75f;

bool LeavesScene(const probe::Target& target) {
    return target.name.find("Pause") != std::string::npos || target.name.find("Home") != std::string::npos;
}

}  // namespace

void Monkey::Play(float seconds) {
    // A prank listed more often is played more often.
    static constexpr std::array kPranks{
        &Monkey::Tap,      &Monkey::Tap,   &Monkey::Tap,      &Monkey::Tap,          &Monkey::Tap,
        &Monkey::Tap,      &Monkey::Mash,  &Monkey::Mash,     &Monkey::Drag,         &Monkey::Drag,
        &Monkey::Drag,     &Monkey::Drag,  &Monkey::Scribble, &Monkey::DragCutShort, &Monkey::TwoFingers,
        &Monkey::RestPalm, &Monkey::Watch, &Monkey::Watch,    &Monkey::SendAway,     &Monkey::Back};
    // A paused driver runs no frames, yet Pass would still count them down, and the whole time
    // would go by with nothing played.
    _driver.Resume();
    _framesLeft = _driver.FramesIn(seconds);
    while (_framesLeft > 0) {
        (this->*kPranks[Below(kPranks.size())])();
        Pass(Between(0.02f, 0.5f));
    }
}

void Monkey::Tap() {
    Press(SomeTarget(), kFirstFinger);
    Pass(Between(0.02f, 0.25f));
    Lift(kFirstFinger);
}

void Monkey::Mash() {
    const Vec2 place = SomeTarget();
    // From 3 to 8 presses, as Below(6) gives 0 to 5.
    for (std::size_t left = 3 + Below(6); left > 0; --left) {
        Press(place, kFirstFinger);
        Lift(kFirstFinger);
        Pass(Between(0.02f, 0.12f));
    }
}

void Monkey::Drag() {
    const Vec2 from = SomeTarget();
    Press(from, kFirstFinger);
    // Chosen after the press, which has run a frame, so the targets are those on the screen now.
    const Vec2 to = Between(0, 1) < 0.5f ? SomeTarget() : Somewhere();
    Slide(from, to, Between(0.1f, 1.0f), kFirstFinger);
    Pass(Between(0, 0.8f));
    Lift(kFirstFinger);
}

void Monkey::Scribble() {
    Vec2 place = SomeTarget();
    Press(place, kFirstFinger);
    for (std::size_t left = 3 + Below(6); left > 0; --left) {
        const Vec2 from = std::exchange(place, Somewhere());
        Slide(from, place, Between(0.1f, 0.5f), kFirstFinger);
    }
    Lift(kFirstFinger);
}

void Monkey::DragCutShort() {
    const Vec2 from = SomeTarget();
    Press(from, kFirstFinger);
    const Vec2 to = Somewhere();
    Slide(from, to, Between(0.05f, 0.3f), kFirstFinger);
    // The finger is still down here: in 7 of 10 cases the game is sent away in the middle of the
    // drag, otherwise the back key is pressed.
    Between(0, 1) < 0.7f ? SendAway() : Back();
    Pass(Between(0, 0.2f));
    Lift(kFirstFinger);
}

void Monkey::TwoFingers() {
    const Vec2 from = SomeTarget();
    const Vec2 to = Somewhere();
    Press(from, kSecondFinger);
    Slide(from, to, Between(0.05f, 0.4f), kSecondFinger);
    Press(SomeTarget(), kFirstFinger);
    Slide(to, from, Between(0.05f, 0.4f), kSecondFinger);
    Lift(kSecondFinger);
    Lift(kFirstFinger);
}

void Monkey::RestPalm() {
    const Vec2 window(Screen::WindowSize());
    const Vec2 wrist(Between(0.1f, 0.9f) * window.x, 0.96f * window.y);
    // The palm uses fingers 2 to 4, so the tap and the drag below can use finger 0 while it rests.
    // In a window of 1280 by 720 the touches lie 25.6 pixels apart at a height of 691.2.
    for (int i = 0; i < kPalmFingers; ++i) Press(wrist + Vec2(0.02f * window.x * i, 0), kFirstPalmFinger + i);
    Tap();
    Drag();
    for (int i = 0; i < kPalmFingers; ++i) Lift(kFirstPalmFinger + i);
}

void Monkey::Back() {
    if (!staysInScene && _framesLeft > 0) _driver.Back();
}

void Monkey::SendAway() {
    _driver.Pause();
    _driver.Resume();
}

void Monkey::Watch() {
    Pass(Between(0.5f, 3.0f));
}

void Monkey::Press(Vec2 place, int finger) {
    if (_framesLeft <= 0) return;
    const auto isOffLimits = [place](const probe::Target& target) {
        constexpr float kBerth = 30;
        // A box from 100 to 200 refuses presses from 70 to 230.
        return LeavesScene(target) && Rect{target.box.min - kBerth, target.box.max + kBerth}.Contains(place);
    };
    if (staysInScene && std::ranges::any_of(probe::Targets(), isOffLimits)) return;
    _driver.Down(place, finger);
    // Gives the press a frame of its own before any move or lift follows.
    Pass(_driver.FrameSeconds());
}

void Monkey::Slide(Vec2 from, Vec2 to, float seconds, int finger) {
    const int frames = _driver.FramesIn(seconds);
    // Counts from 1, so that the last move lands exactly on the end: 4 frames go to a quarter, a
    // half, three quarters and the whole way.
    for (int frame = 1; frame <= frames && _framesLeft > 0; ++frame) {
        _driver.Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)), finger);
        Pass(_driver.FrameSeconds());
    }
}

void Monkey::Lift(int finger) {
    _driver.Up(finger);
    Pass(_driver.FrameSeconds());
}

void Monkey::Pass(float seconds) {
    for (int left = _driver.FramesIn(seconds); left > 0 && _framesLeft > 0; --left, --_framesLeft) {
        _driver.Step();
        // Needed after every step, since Driver::Step runs nothing once the game has asked to
        // quit.
        Application::WithdrawQuitRequest();
    }
}

Vec2 Monkey::Somewhere() {
    // Drawn in a statement of its own. C++ leaves the order of a call's arguments open, so two
    // draws in one call could swap x and y between compilers and break the replay of a seed.
    const float x = Between(0, 1);
    return Vec2(x, Between(0, 1)) * Vec2(Screen::WindowSize());
}

Vec2 Monkey::SomeTarget() {
    auto targets = probe::Targets();
    // Picked as often as the rest, the ways out would end every visit within seconds.
    constexpr float kShareThatMayLeave = 0.1f;
    if (staysInScene || Between(0, 1) > kShareThatMayLeave) std::erase_if(targets, LeavesScene);
    // Even with targets on the screen, a quarter of the picks land anywhere. The test for an empty
    // list also guards Below, which must not get 0.
    if (targets.empty() || Between(0, 1) > kShareAimedAtTargets) return Somewhere();
    return targets[Below(targets.size())].box.Center();
}

float Monkey::Between(float low, float high) {
    // Plain arithmetic on the generator's output, which the standard fixes, whereas the results of
    // its distributions differ between libraries. Both ends can come up.
    return Lerp(low, high, static_cast<float>(_chance()) / static_cast<float>(std::mt19937::max()));
}

std::size_t Monkey::Below(std::size_t count) {
    return _chance() % count;
}

}  // namespace nursery
