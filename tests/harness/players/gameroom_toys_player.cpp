#include "engine/core/clock.h"
#include "game/state/record/progress.h"
#include "tests/harness/players/gameroom_player.h"

namespace nursery {
namespace {

/// How near the middle of the tower the crane must be for a block to land square, in window pixels.
constexpr float kSquare = 5;
/// Far enough off the middle for the block to tip off.
constexpr float kAskew = 62;
constexpr float kCraneWait = 6;
constexpr float kCraneGlance = 1 / 60.0f;
constexpr float kDragSeconds = 0.5f;

/// The games panel's items, in the order of the queue.
constexpr std::pair<const char*, const char*> kPanelToys[] = {
    {"Games0", "tower"}, {"Games1", "pyramid"}, {"Games2", "puzzle"}};

int Row() {
    return Progress::game().GameRoomMGCounter;
}

bool Contains(std::string_view name, std::string_view part) {
    return name.find(part) != std::string_view::npos;
}

}  // namespace

// The toys' answers. Each notes its activity ("tower", "gifts", "pyramid", "puzzle") when it plays.
bool GameRoomPlayer::AnswerToy(const probe::Target& target) {
    const std::string& name = target.name;
    if (Contains(name, "/Games/Viewport/")) return PickToy(target);
    if (Contains(name, "/Pictures/Viewport/")) return Tap(target, "puzzle");
    if (name == "Tower") return DropBlock();
    if (name == "GiftBox/Box") return Tap(target, "gifts");
    if (Contains(name, "GiftBox/Box/Mouth/Gift")) return !LetsGiftsFly(Row()) && Tap(target, "gifts");
    if (Contains(name, "Pyramid/Rings/Ring")) return StackRing(target);
    if (Contains(name, "Puzzle/Tray")) return PlacePiece(target);
    return false;
}

bool GameRoomPlayer::PickToy(const probe::Target& target) {
    // The child picks what the hand shows, and waits for it while there is none.
    const std::vector<Vec2> tips = probe::Hints();
    if (tips.empty() || !target.box.Contains(tips.front())) return false;
    for (const auto& [item, activity] : kPanelToys) {
        if (target.name.ends_with(item)) return Tap(target, activity);
    }
    return false;
}

bool GameRoomPlayer::DropBlock() {
    const float aim = LetsTowerFall(Row()) ? kAskew : 0;
    const auto offset = [this] { return _game.PlaceOf("Tower/Crane").x - _game.PlaceOf("Tower/Bloks/FirstBlock").x; };
    for (const double until = Time::Now() + kCraneWait; Time::Now() < until;) {
        const float before = offset();
        _game.Wait(kCraneGlance);
        if (!_game.IsTarget("Tower")) return false;
        // A crane that stands still waits for the first drop, wherever it is.
        if (std::abs(offset() - aim) < kSquare || offset() == before) {
            Note("tower");
            _game.TapAt(_game.PlaceOf("Tower/Bloks/FirstBlock"));
            return true;
        }
    }
    return false;
}

bool GameRoomPlayer::StackRing(const probe::Target& target) {
    // The rings take their turns biggest first, and those on the pole take no touches, so the lowest number is next.
    const std::string ring = target.name.substr(target.name.rfind("Ring") + 4);
    for (const probe::Target& other : probe::Targets()) {
        if (Contains(other.name, "Pyramid/Rings/Ring") && other.name.substr(other.name.rfind("Ring") + 4) < ring)
            return false;
    }
    Note("pyramid");
    _game.GrabAt(target.box.Center());
    _game.SlideTo(_game.PlaceOf("Pyramid/Outlines/Outline" + ring), kDragSeconds);
    _game.Release();
    return true;
}

bool GameRoomPlayer::PlacePiece(const probe::Target& target) {
    const std::string piece = target.name.substr(target.name.rfind('/') + 1);
    const std::string picture =
        target.name.substr(target.name.find("Tray") + 4, target.name.rfind('/') - target.name.find("Tray") - 4);
    Note("puzzle");
    _game.GrabAt(target.box.Center());
    _game.SlideTo(_game.PlaceOf("Puzzle/Board" + picture + "/Targets/T" + piece), kDragSeconds);
    _game.Release();
    return true;
}

}  // namespace nursery
