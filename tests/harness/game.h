#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/scene_manager.h"
#include "tools/drive/game_probe.h"
#include "tools/drive/monkey.h"

namespace nursery {

/// Thrown when the game does not let a script go on. It ends the test with what was on the screen.
struct StuckError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The whole game, played by a test as a child would play it. Making one boots the game; no frame has run yet.
/// Objects are named by their path, or by the end of it ("Cord" for "Lamp/Cord"); an active one is preferred.
class Game : public Driver {
public:
    /// How long a script waits, in game seconds, unless told.
    static constexpr float kPatience = 40;

    using Driver::Driver;

    // Getting somewhere. Each waits for the transition to end.

    void WaitForScene(const std::string& scene, float patience = kPatience);
    void Open(const std::string& scene);
    /// Stores that need (0 to 6) for the baby and starts its room, as the hub does.
    void Enter(const std::string& baby, int step);

    // Waiting. `what` names the wish in the message of a failure.

    void WaitUntil(const std::function<bool()>& condition, std::string_view what, float patience = kPatience);
    void WaitForTarget(std::string_view path, float patience = kPatience);
    void WaitForSound(std::string_view name, float patience = kPatience);
    /// The tip of the first finger to show.
    Vec2 WaitForHint(float patience = kPatience);

    // Touching. What is named is waited for until it takes touches and has come to rest or been watched for a while.

    void Tap(std::string_view path);
    void TapAt(Vec2 place);
    /// Presses and keeps the finger down, for `SlideTo` and `Release`.
    void Grab(std::string_view path);
    void GrabAt(Vec2 place);
    void SlideTo(Vec2 place, float seconds = 0.4f);
    void Release();
    void Drag(std::string_view path, Vec2 to, float seconds = 0.4f);
    void PlayMonkey(float seconds, bool staysInScene = true);

    // Looking.

    SceneObject& Find(std::string_view path) const;
    /// Whether there is such an object and it is active.
    bool IsActive(std::string_view path) const;
    bool IsTarget(std::string_view path) const;
    bool IsPlaying(std::string_view sound) const;
    bool ShowsText(std::string_view text) const;
    /// Where an object's pivot is in the window.
    Vec2 PlaceOf(std::string_view path) const { return probe::PlaceOf(Find(path)); }
    /// Where a box of the world is seen, in screen pixels.
    static Rect OnScreen(const Rect& world);

    /// Saves a numbered picture if the environment names a folder in NURSERY_SHOTS; otherwise does nothing.
    void Look(std::string_view caption);

    [[noreturn]] void Stuck(std::string_view what);
    /// A player's loop: makes `move` until `condition` holds, and is stuck after `longestSeconds` of play.
    void PlayUntil(const std::function<bool()>& condition, float longestSeconds, std::string_view what,
                   const std::function<void()>& move);

private:
    void WaitForTransition();
    Vec2 Aim(std::string_view path);

    Monkey _monkey{*this, options().seed};
    Vec2 _finger{0};
    int _shots = 0;
};

}  // namespace nursery
