/*
 * Plays the kitchen by reading what can be touched at the moment: Act tries the possible
 * activities in a fixed order and does the first that is on offer. PlayUntil hands Act to the
 * game's own loop, which calls it until a condition holds, and PlayToEnd is that loop with the
 * leaving of the kitchen as its condition. The progress of the meal is not kept here; what stays
 * between calls is the list of activities, which Note extends and Swat reads.
 */
#include "tests/harness/players/kitchen_player.h"

namespace nursery {
namespace {

constexpr float kGlance = 0.25f;
constexpr float kLongestVisit = 240;
constexpr float kWipeSeconds = 1.8f;

/// The panels, and what choosing from each begins.
constexpr std::pair<const char*, const char*> kProducts[] = {
    {"/Bibs/", "bib"}, {"/Mix/", "milk"}, {"/Juice/", "juice"}, {"/Pap/", "porridge"}, {"/Cookies/", "cookies"}};

}  // namespace

// The chain stops at the first step that acted, so a call does one thing and then looks at the
// screen afresh. Swat may note the fly and still answer false, and then the products get their
// turn.
void KitchenPlayer::Act() {
    if (Tap("BibGame") || Tap("ShakeButton") || Swat() || ChooseProduct()) return;
    if (Tap("DummyButton")) {
        Note("dummy");
    } else if (_game.IsTarget("Napkin")) {
        Note("wipe");
        WipeFace(kWipeSeconds);
    } else if (_game.IsTarget("Spoon") && _game.IsActive("MouthCollider")) {
        Note("spoon");
        FeedSpoonful();
    } else {
        _game.Wait(kGlance);
    }
}

void KitchenPlayer::PlayUntil(const std::function<bool()>& condition, std::string_view what) {
    _game.PlayUntil(condition, kLongestVisit, what, [this] { Act(); });
}

void KitchenPlayer::PlayToEnd() {
    // The scene's name alone would end the play while the next scene is still loading, so both are
    // asked.
    PlayUntil([] { return probe::SceneName() != "Kitchen" && !probe::IsLoading(); }, "the end of the meal");
}

void KitchenPlayer::FeedSpoonful() {
    const Vec2 mouth = Mouth();
    _game.Grab("Spoon");
    _game.SlideTo(_game.PlaceOf("PlateStart"));
    _game.SlideTo(mouth);
    _game.Release();
}

void KitchenPlayer::WipeFace(float seconds) {
    _game.Grab("Napkin");
    _game.SlideTo(Mouth(), 0.1f);
    _game.Wait(seconds);
    _game.Release();
}

bool KitchenPlayer::ChooseProduct() {
    for (const probe::Target& target : probe::Targets()) {
        // Products are tapped, so targets that take drags are passed over. A target whose name
        // holds both "/Viewport/" and "/Mix/" is noted as "milk" and tapped; one in a viewport
        // under none of the panels is left alone.
        if (target.takesDrags || target.name.find("/Viewport/") == std::string::npos) continue;
        for (const auto& [panel, activity] : kProducts) {
            if (target.name.find(panel) == std::string::npos) continue;
            Note(activity);
            _game.TapAt(target.box.Center());
            return true;
        }
    }
    return false;
}

bool KitchenPlayer::Tap(std::string_view path) {
    if (!_game.IsTarget(path)) return false;
    _game.Tap(path);
    return true;
}

bool KitchenPlayer::Swat() {
    if (!_game.IsTarget("Fly")) return false;
    // Noted before deciding whether to swat, so a fly that is left to bite appears in Played too.
    // It is not noted straight after a "dummy".
    if (_played.empty() || _played.back() != "dummy") Note("fly");
    // Only once it is well inside the room, where nothing covers it.
    const Vec2 fly = _game.PlaceOf("Fly");
    if (!swatsFlies || fly.x > _game.PlaceOf("Bin").x) return false;
    _game.TapAt(fly);
    return true;
}

void KitchenPlayer::Note(std::string activity) {
    // Only neighbouring repeats are dropped: bib, milk, milk, bib is kept as bib, milk, bib.
    if (_played.empty() || _played.back() != activity) _played.push_back(std::move(activity));
}

Vec2 KitchenPlayer::Mouth() const {
    return _game.PlaceOf("Face/Mouth");
}

}  // namespace nursery
