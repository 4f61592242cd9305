/*
 * Plays the running game as a test script: it finds objects and touch targets by the end of their
 * path, waits frame by frame, and moves one finger. The named touches go through `Aim`, which
 * waits for a target to rest, and then through the calls that take a place. `_finger` carries the
 * position from a press to the slides after it. A wait that runs out ends in `Stuck`, which takes
 * a picture and throws.
 */
#include "tests/harness/game.h"

#include <fmt/ranges.h>

#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"

namespace nursery {
namespace {

// Listing the targets tries many hit tests, so it is not done in every frame.
constexpr float kGlance = 0.1f;
constexpr float kTapSeconds = 0.05f;
constexpr float kLongestWatch = 1.5f;

// Matches whole names only: "Cord" fits "Lamp/Cord" but not "Lamp/RipCord". Once the equal case is
// out, a path with that ending is longer than it, so the character before the ending exists.
bool Names(std::string_view ending, std::string_view path) {
    return path == ending || (path.ends_with(ending) && path[path.size() - ending.size() - 1] == '/');
}

void Collect(const SceneObject& parent, std::string_view path, std::vector<SceneObject*>& found) {
    for (const auto& child : parent.Children()) {
        // The object's own name is compared first, which spares building the full path of nearly
        // every object in the tree.
        if (path.ends_with(child->name()) && Names(path, child->Path())) found.push_back(child.get());
        Collect(*child, path, found);
    }
}

SceneObject* FindBest(std::string_view path) {
    std::vector<SceneObject*> found;
    for (const auto& scene : SceneManager::Loaded()) Collect(scene->root(), path, found);
    Collect(SceneManager::Persistent().root(), path, found);
    // Active objects move to the front and otherwise keep their order, so the first active match
    // wins, and an inactive one is returned only when there is no other.
    std::ranges::stable_partition(found, &SceneObject::IsActiveInHierarchy);
    return found.empty() ? nullptr : found.front();
}

std::optional<Vec2> TargetPlace(std::string_view path) {
    for (const auto& target : probe::Targets()) {
        if (Names(path, target.name)) return target.box.Center();
    }
    return std::nullopt;
}

}  // namespace

void Game::WaitForScene(const std::string& scene, float patience) {
    WaitUntil([&] { return probe::SceneName() == scene && !probe::IsLoading(); }, "the scene " + scene, patience);
}

void Game::WaitForTransition() {
    WaitUntil([] { return probe::SceneName() != "InitScene" && !probe::IsLoading(); }, "the transition's end");
}

void Game::Open(const std::string& scene) {
    WaitForTransition();
    probe::Open(scene);
    WaitForScene(scene);
}

void Game::Enter(const std::string& baby, int step) {
    WaitForTransition();
    probe::Enter(baby, step);
    // One frame for the change to begin. Without it the wait below could find the old room still
    // settled and return at once.
    Step();
    WaitForTransition();
}

void Game::WaitUntil(const std::function<bool()>& condition, std::string_view what, float patience) {
    // The condition is tested before the first frame, so a wish already granted costs no time, and
    // once more after the last. `Stuck` does not return, so the count never goes below zero.
    for (int left = FramesIn(patience); !condition(); --left) {
        if (left == 0) Stuck(what);
        Step();
    }
}

void Game::WaitForTarget(std::string_view path, float patience) {
    for (float waited = 0; !IsTarget(path); waited += kGlance) {
        if (waited > patience) Stuck(fmt::format("\"{}\" to take touches", path));
        Wait(kGlance);
    }
}

void Game::WaitForSound(std::string_view name, float patience) {
    WaitUntil([&] { return IsPlaying(name); }, fmt::format("the sound \"{}\"", name), patience);
}

Vec2 Game::WaitForHint(float patience) {
    WaitUntil([] { return !probe::Hints().empty(); }, "a finger", patience);
    return probe::Hints().front();
}

Vec2 Game::Aim(std::string_view path) {
    std::optional<Vec2> before;
    // Two looks a frame apart have to agree within a pixel. Something that never rests is taken
    // where it is after about 1.5 seconds of watching.
    for (float watched = 0;; watched += FrameSeconds()) {
        WaitForTarget(path);
        // No frame runs between the wait and this line, so the target is still there to be
        // dereferenced.
        const Vec2 place = *TargetPlace(path);
        if ((before && glm::distance(*before, place) < 1) || watched > kLongestWatch) return place;
        before = place;
        Step();
    }
}

void Game::Tap(std::string_view path) {
    TapAt(Aim(path));
}

void Game::TapAt(Vec2 place) {
    GrabAt(place);
    Wait(kTapSeconds);
    Release();
}

void Game::Grab(std::string_view path) {
    GrabAt(Aim(path));
}

void Game::GrabAt(Vec2 place) {
    // The place is kept because `SlideTo` starts from it; the step lets the game see the press.
    Down(_finger = place);
    Step();
}

void Game::SlideTo(Vec2 place, float seconds) {
    // Each frame covers the remaining way divided by the frames left, which makes equal steps: 90
    // pixels in 3 frames go 90/3, 60/2 and 30/1. The last one takes all that remains. Even zero
    // seconds give one frame.
    for (int left = std::max(1, FramesIn(seconds)); left > 0; --left) {
        Move(_finger += (place - _finger) / static_cast<float>(left));
        Step();
    }
}

void Game::Release() {
    Up();
    Step();
}

void Game::Drag(std::string_view path, Vec2 to, float seconds) {
    Grab(path);
    SlideTo(to, seconds);
    Wait(kTapSeconds);
    Release();
}

void Game::PlayMonkey(float seconds, bool staysInScene) {
    _monkey.staysInScene = staysInScene;
    _monkey.Play(seconds);
    Step();
}

// Throws at once when there is no such object, without waiting; `IsActive` answers false instead.
SceneObject& Game::Find(std::string_view path) const {
    SceneObject* found = FindBest(path);
    if (!found) throw StuckError(fmt::format("There is no \"{}\" in {}", path, probe::SceneName()));
    return *found;
}

bool Game::IsActive(std::string_view path) const {
    const SceneObject* found = FindBest(path);
    return found && found->IsActiveInHierarchy();
}

bool Game::IsTarget(std::string_view path) const {
    return TargetPlace(path).has_value();
}

bool Game::IsPlaying(std::string_view sound) const {
    return std::ranges::count(Audio::PlayingNames(), sound) > 0;
}

bool Game::ShowsText(std::string_view text) const {
    return std::ranges::any_of(probe::Texts(), [text](auto& shown) { return shown.find(text) != std::string::npos; });
}

Rect Game::OnScreen(const Rect& world) {
    const Camera& camera = *Camera::Main();
    const Vec2 a = camera.WorldToScreen(world.min);
    const Vec2 b = camera.WorldToScreen(world.max);
    // The corners are sorted again because the vertical axis can run the other way on the screen,
    // which would swap top and bottom.
    return {glm::min(a, b), glm::max(a, b)};
}

void Game::Look(std::string_view caption) {
    const char* folder = std::getenv("NURSERY_SHOTS");
    if (!folder) return;
    std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    // The name of a parameterized test holds slashes, which would be taken for folders in the
    // file's path.
    std::ranges::replace(test, '/', '-');
    std::filesystem::create_directories(folder);
    // The running number keeps pictures with the same caption apart and in order, as in
    // "Test-01-skin.png" and "Test-02-skin.png".
    Shot(fmt::format("{}/{}-{:02}-{}.png", folder, test, ++_shots, caption));
}

void Game::Stuck(std::string_view what) {
    // The picture comes first, while the screen still shows what the script was waiting on.
    Look("stuck");
    std::vector<std::string> targets;
    for (const auto& target : probe::Targets()) targets.push_back(target.name);
    throw StuckError(fmt::format("Waited in vain for {}. Seed {}, {:.1f} s, scene {}, sounds {}, targets {}", what,
                                 options().seed, Time::UnscaledNow(), probe::SceneName(), Audio::PlayingNames(),
                                 targets));
}

void Game::PlayUntil(const std::function<bool()>& condition, float longestSeconds, std::string_view what,
                     const std::function<void()>& move) {
    const double deadline = Time::UnscaledNow() + longestSeconds;
    while (!condition()) {
        // Looked at only between moves, so a long move can overrun the deadline, and a condition
        // fulfilled by then still counts as success.
        if (Time::UnscaledNow() > deadline) Stuck(what);
        move();
    }
}

}  // namespace nursery
