/*
 * Plays the game room from its current touch targets: Act offers them one by one to Answer, which
 * handles the dialog, the rattles, the music box and the wardrobe, and passes the rest to
 * AnswerToy. The first target accepted ends the look, and a glance follows in any case. ShelfReach
 * stands apart from the player and measures the wardrobe's open shelf.
 */
#include "tests/harness/players/gameroom_player.h"

#include "engine/ui/rect_transform.h"
#include "game/rooms/gameroom/clothes/constructor_buttons.h"

namespace nursery {
namespace {

constexpr float kGlance = 0.3f;
constexpr float kLongestVisit = 400;

bool IsItemOf(const probe::Target& target, const std::string& panel) {
    return target.name.find("/" + panel + "/Viewport/") != std::string::npos;
}

}  // namespace

void GameRoomPlayer::Act() {
    for (const probe::Target& target : probe::Targets()) {
        if (Answer(target)) break;
    }
    _game.Wait(kGlance);
}

void GameRoomPlayer::PlayUntil(const std::function<bool()>& condition, std::string_view what) {
    _game.PlayUntil(condition, kLongestVisit, what, [this] { Act(); });
}

void GameRoomPlayer::PlayToEnd() {
    PlayUntil([] { return probe::SceneName() != "GameRoom" && !probe::IsLoading(); }, "the end of the game room");
}

bool GameRoomPlayer::Answer(const probe::Target& target) {
    const std::string& name = target.name;
    // After the room is left no target is answered, so Act merely waits until PlayUntil notices.
    if (probe::SceneName() != "GameRoom") return false;
    if (name.ends_with("Dialog/Resume")) return Tap(target, "");
    // While Rattles is active the panel's items are refused, so the turn can reach the rattle
    // itself rather than a new pick.
    if (IsItemOf(target, "RattlePanel")) return !_game.IsActive("Rattles") && Tap(target, "rattle");
    if (name == "Rattles") return Tap(target, "rattle");
    if (name == "MusicBox") return Tap(target, "crank");
    if (name.ends_with("Wardrobe/Stage/Confirm")) return Tap(target, "dress");
    // Clothes are tapped only until the stage's confirm button can be touched; from then on that
    // button is the one answered.
    if (name.find("/Wardrobe/Closet/Shelf/Window/Shelf") != std::string::npos)
        return !_game.IsTarget("Wardrobe/Stage/Confirm") && Tap(target, "dress");
    return AnswerToy(target);
}

bool GameRoomPlayer::Tap(const probe::Target& target, std::string activity) {
    if (!activity.empty()) Note(std::move(activity));
    _game.TapAt(target.box.Center());
    return true;
}

void GameRoomPlayer::Note(std::string activity) {
    if (_played.empty() || _played.back() != activity) _played.push_back(std::move(activity));
}

float ShelfReach(const Game& game) {
    const Rect window = game.Find("Shelf/Window").Get<RectTransform>().ScreenRect();
    // Starting at the window's top makes an empty shelf reach 0.
    float lowest = window.max.y;
    for (const auto& product :
         game.Find("Shelf/Window").AllInChildren<gameroom::ProductSelectionButton>(Search::ActiveOnly)) {
        const Rect plate = product->rect().ScreenRect();
        // Only the sides are checked, as products below the window are what a scrolling shelf has.
        // A failure is recorded and the measuring goes on.
        EXPECT_TRUE(plate.min.x >= window.min.x && plate.max.x <= window.max.x)
            << product->object().name() << " stands beside the shelf";
        lowest = std::min(lowest, plate.min.y);
    }
    // With a window from 100 to 500 and the lowest plate ending at 60, this gives 440 / 400 = 1.1.
    return (window.max.y - lowest) / window.Size().y;
}

}  // namespace nursery
