/*
 * Plays the bath as a chain of small decisions: each Act tries the dialog, the toys, the pistol
 * and the washing in that order, and the first that finds something to touch ends the turn.
 * PlayUntil hands Act to the game's own loop, so all that lasts between turns is the list of noted
 * activities and the time until which the last toy keeps the player busy. Whatever Wash grabs, it
 * releases before its turn ends.
 */
#include "tests/harness/players/bathroom_player.h"

#include "engine/core/clock.h"
#include "engine/scene/scene_manager.h"
#include "game/rooms/bathroom/washing/foam.h"

namespace nursery {
namespace {

constexpr float kGlance = 0.25f;
constexpr float kLongestVisit = 240;
constexpr float kToySeconds = 13;
constexpr float kStrokeSeconds = 0.12f;
constexpr int kMostRinsingMoves = 60;
/// How far above the foam the shower is held, as a share of the window's height.
constexpr float kShowerLift = 0.1f;

/// A patch that shows foam, or one that still lacks it.
SceneObject* FindPatch(bool isSoaped) {
    for (const auto& patch : SceneManager::Active().root().AllInChildren<bathroom::foam>(Search::ActiveOnly)) {
        if (patch->IsVisible() == isSoaped) return &patch->object();
    }
    return nullptr;
}

}  // namespace

void BathroomPlayer::Act() {
    if (!Tap("Resume") && !PlayWithToys() && !PlayWithPistol() && !Wash()) _game.Wait(kGlance);
}

void BathroomPlayer::PlayUntil(const std::function<bool()>& condition, std::string_view what) {
    _game.PlayUntil(condition, kLongestVisit, what, [this] { Act(); });
}

void BathroomPlayer::PlayToEnd() {
    // Loading must be over too, or this could return while the next scene is still coming in.
    PlayUntil([] { return probe::SceneName() != "BathsRoom" && !probe::IsLoading(); }, "the end of the bath");
}

bool BathroomPlayer::PlayWithToys() {
    if (!_game.IsActive("ToyPlay")) return false;
    if (Tap("Tick")) return true;
    // Returning false while the toy is busy lets Act go on to the pistol and the washing. A pick
    // whose tap is over at second 20 holds back the next one until second 33.
    if (Time::Now() < _endOfToy || !(Tap("Toys2") || Tap("Toys3"))) return false;
    Note("toys");
    _endOfToy = Time::Now() + kToySeconds;
    return true;
}

bool BathroomPlayer::PlayWithPistol() {
    if (Tap("Games1")) return true;
    if (!_game.IsTarget("Pistol")) return false;
    Note("pistol");
    _game.TapAt(_game.PlaceOf("Pistol"));
    _game.Wait(1);
    return true;
}

bool BathroomPlayer::Wash() {
    if (_game.IsTarget("Sponge")) {
        Note("body");
        _game.Grab("Sponge");
        Soap(bathroom::foam::kPatches);
    } else if (_game.IsTarget("Shower")) {
        Note("shower");
        _game.Grab("Shower");
        Rinse();
    } else if (_game.IsTarget("HeadFoam") || _game.IsTarget("ShampooBottle")) {
        Note("head");
        _game.Grab(_game.IsTarget("HeadFoam") ? "HeadFoam" : "ShampooBottle");
        _game.Wait(1);
    } else {
        return false;
    }
    _game.Release();
    return true;
}

void BathroomPlayer::Soap(int patches) {
    for (; patches > 0 && _game.IsActive("Sponge"); --patches) {
        // The search starts afresh for each stroke, as the last one may have changed the patches.
        // A turn counts even when no bare patch is found, so the loop cannot outlast the given
        // number.
        if (const SceneObject* bare = FindPatch(false)) _game.SlideTo(probe::PlaceOf(*bare), kStrokeSeconds);
    }
}

void BathroomPlayer::Rinse() {
    const Vec2 lift{0, kShowerLift * static_cast<float>(_game.options().size.y)};
    for (int move = 0; move < kMostRinsingMoves && _game.IsActive("Shower"); ++move) {
        const SceneObject* soaped = FindPatch(true);
        // With no soaped patch left, the shower goes over HeadFoam instead. In a window 1000
        // pixels high the lift is 100 pixels.
        _game.SlideTo(probe::PlaceOf(soaped ? *soaped : _game.Find("HeadFoam")) - lift, kStrokeSeconds);
        _game.Wait(kGlance);
    }
}

bool BathroomPlayer::Tap(std::string_view name) {
    // Without waiting for it to come to rest, since a panel that slides away never does.
    for (const auto& target : probe::Targets()) {
        if (!target.name.ends_with(name)) continue;
        _game.TapAt(target.box.Center());
        _game.Wait(kGlance);
        return true;
    }
    return false;
}

void BathroomPlayer::Note(std::string activity) {
    // Only neighbours are merged: toys, toys, body, toys is kept as toys, body, toys.
    if (_played.empty() || _played.back() != activity) _played.push_back(std::move(activity));
}

}  // namespace nursery
