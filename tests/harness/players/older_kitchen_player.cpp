/*
 * Plays the older kitchen as a loop of single acts: Act looks at what is active and touchable,
 * does the most pressing thing and returns, and PlayUntil calls it until a condition holds. What
 * is already under way, such as wiping, shaking or an open list, goes before the left buttons,
 * which are tapped only when the cloud wishes for one and nothing is open. Note keeps the
 * activities in order. The two free functions at the end set up and eat the cookies without a
 * player.
 */
#include "tests/harness/players/older_kitchen_player.h"

#include "game/rooms/kitchen/older/shake.h"
#include "game/state/campaign/game_manager.h"
#include "game/state/panels/older/right_panel.h"

namespace nursery::kitchen {
namespace {

constexpr float kGlance = 0.25f;
constexpr float kLongestVisit = 300;
constexpr int kStrokes = 5;
/// A list or the constructor slides in or out.
constexpr float kOpening = 1.5f;
constexpr float kCookieSeconds = 4.5f;
// The first letter of "Сookies" is the Cyrillic one, not a Latin C. The button, the list's path
// and the cloud's wish are all spelled so here, and a Latin letter in one of them would no longer
// match.
constexpr const char* kLeftButtons[]{"Bib", "Bottle", "Porridge", "Blender", "Сookies"};
constexpr const char* kShakers[]{"Worktop/1/1", "Worktop/2/2", "Worktop/3/3"};

}  // namespace

void OlderKitchenPlayer::Act() {
    // Both are asked, since Wipe drags the one to the place of the other.
    if (_game.IsTarget("Napkin") && _game.IsActive("kawa_morda")) {
        Note("wipe");
        Wipe();
        return;
    }
    if (Shake() || Swat() || ChooseFromList()) return;
    if (TapIfTarget("DummyButton")) {
        Note("dummy");
        return;
    }
    if (_game.IsTarget("Spoon") && _game.IsActive("MouthCollider")) {
        Note("spoon");
        FeedSpoonful();
        return;
    }
    const std::string wish = followsCloud ? CloudWish() : "";
    for (const char* button : kLeftButtons) {
        // What the button opens stays open: tapping again would close it.
        const bool isOpen = _game.IsActive("Constructor") || (RightPanel::instance && RightPanel::instance->IsOpen);
        // Only the button that the cloud names gets past this, so the loop makes at most one tap.
        // While something is open, or the button cannot be touched, the call ends in the short
        // wait below.
        if (wish != button || isOpen || !_game.IsTarget("LeftPanel/" + wish)) continue;
        Note(wish);
        _game.Tap("LeftPanel/" + wish);
        // Until what it opens has slid in.
        _game.Wait(kOpening);
        return;
    }
    _game.Wait(kGlance);
}

void OlderKitchenPlayer::PlayUntil(const std::function<bool()>& condition, std::string_view what) {
    _game.PlayUntil(condition, kLongestVisit, what, [this] { Act(); });
}

void OlderKitchenPlayer::PlayToEnd() {
    PlayUntil([] { return probe::SceneName() != "Kitchen" && !probe::IsLoading(); }, "the end of the meal");
}

void OlderKitchenPlayer::Wipe() {
    const Vec2 dirt = _game.PlaceOf("kawa_morda");
    // Both ends of the stroke are fixed before the napkin is grabbed. With the dirt at (300, 400),
    // the finger goes five times to (360, 460) and back out to (300, 600).
    const Vec2 away = dirt + Vec2(0, 200);
    _game.Grab("Napkin");
    for (int stroke = 0; stroke < kStrokes; ++stroke) {
        // The napkin hangs a little left of and above the finger.
        _game.SlideTo(dirt + Vec2(60, 60), 0.2f);
        _game.SlideTo(away, 0.2f);
    }
    _game.Release();
}

void OlderKitchenPlayer::FeedSpoonful() {
    _game.Grab("Spoon");
    _game.SlideTo(_game.PlaceOf("Plate"));
    _game.SlideTo(_game.PlaceOf("MouthCollider"));
    _game.Release();
}

bool OlderKitchenPlayer::TapIfTarget(std::string_view path) {
    if (!_game.IsTarget(path)) return false;
    _game.Tap(path);
    return true;
}

bool OlderKitchenPlayer::ChooseFromList() {
    // Whichever item is in view: the list may have been scrolled.
    for (const char* list : {"Constructor/Viewport/", "RightPanel/Viewport/1/", "RightPanel/Viewport/Сookies/"}) {
        // Not while the list slides away.
        const bool isRight = std::string_view(list).starts_with("Right");
        if (isRight && !(RightPanel::instance && RightPanel::instance->IsOpen)) continue;
        for (const probe::Target& target : probe::Targets()) {
            const auto at = target.name.find(list);
            // A target whose name ends with the list's own path has no item after it, so it is not
            // a choice.
            if (at == std::string::npos || target.name.size() == at + std::string_view(list).size()) continue;
            // In the constructor a viewport can lie within the viewport: a name such as
            // "Constructor/Viewport/2/Viewport" is a frame around items, not an item.
            if (std::string_view(list) == "Constructor/Viewport/" && target.name.ends_with("/Viewport")) continue;
            _game.TapAt(target.box.Center());
            // Unless the list was on its way out already.
            if (std::string_view(list) == "RightPanel/Viewport/1/" && TapIfTarget("RightPanel/Tick")) {
                _game.Wait(kOpening);
            }
            // The baby eats each cookie before the next can be given, and after the third the list goes.
            if (std::string_view(list) == "RightPanel/Viewport/Сookies/") _game.Wait(kCookieSeconds);
            return true;
        }
    }
    return false;
}

bool OlderKitchenPlayer::Shake() {
    for (const char* shaker : kShakers) {
        if (!_game.IsActive(shaker) || !_game.IsTarget(shaker)) continue;
        // A shaker that does not take a click yet still counts as an act: the wait and the true
        // keep Act from turning to the lists or the left buttons in the meantime.
        if (!_game.Find(shaker).Get<kitchen::Shake>().IsClick) {
            _game.Wait(kGlance);
            return true;
        }
        Note("shake");
        _game.Tap(shaker);
        return true;
    }
    return false;
}

bool OlderKitchenPlayer::Swat() {
    if (!swatsFlies || !_game.IsTarget("Fly")) return false;
    // A fly that is not tapped is not noted either, so "fly" in Played stands for a tap on it.
    const Vec2 fly = _game.PlaceOf("Fly");
    // Only once it is well inside the room.
    if (fly.x > _game.PlaceOf("Bin").x) return false;
    Note("fly");
    _game.TapAt(fly);
    return true;
}

void OlderKitchenPlayer::Note(std::string activity) {
    if (!_played.empty() && _played.back() == activity) return;
    // One picture for each new activity, taken before it is carried out. It must come before the
    // push, which moves the text away.
    _game.Look(activity);
    _played.push_back(std::move(activity));
}

void OpenAtTheCookies(Game& game, std::string_view baby) {
    EnterCampaign(game, std::string(baby), 2);
    // The place in the campaign is set before the kitchen opens, so that the room finds it there
    // as it loads.
    GameManager::instance().SetCampaignGame(3);
    game.Open("Kitchen");
    game.WaitUntil([] { return CloudWish() == "Сookies"; }, "the cookies in the cloud");
}

void EatCookies(Game& game, int count) {
    for (int cookie = 0; cookie < count; ++cookie) {
        game.Tap("Сookies/1");
        // The same time as kCookieSeconds, so a change to one concerns the other. It follows the
        // last tap too, so the last cookie has had its time when this returns.
        game.Wait(4.5f);
    }
}

}  // namespace nursery::kitchen
