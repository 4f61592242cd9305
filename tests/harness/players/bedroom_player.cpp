/*
 * Plays the bedroom by walking through the current touch targets and acting on the first that
 * Answer accepts. Answer decides from the target's name and the state of the room, and a false
 * sends Act on to the next target. At most one target is acted on per look, and a glance follows
 * either way, so the next look sees what the touch has changed.
 */
#include "tests/harness/players/bedroom_player.h"

#include "engine/ui/controls/button.h"

namespace nursery {
namespace {

constexpr float kGlance = 0.3f;
constexpr float kLongestVisit = 300;
/// In window pixels.
constexpr Vec2 kBlanketPull{300, 0};

bool IsItemOf(const probe::Target& target, const std::string& panel) {
    // The slashes make the panel a whole step of the path: "Tops" matches "/Tops/Viewport/" but
    // not "/LapTops/Viewport/".
    return target.name.find("/" + panel + "/Viewport/") != std::string::npos;
}

}  // namespace

void BedroomPlayer::Act() {
    for (const probe::Target& target : probe::Targets()) {
        if (Answer(target)) break;
    }
    _game.Wait(kGlance);
}

void BedroomPlayer::PlayUntil(const std::function<bool()>& condition, std::string_view what) {
    _game.PlayUntil(condition, kLongestVisit, what, [this] { Act(); });
}

void BedroomPlayer::PlayToEnd() {
    PlayUntil([] { return probe::SceneName() != "Bedroom" && !probe::IsLoading(); }, "the end of the bedroom");
}

bool BedroomPlayer::Answer(const probe::Target& target) {
    const std::string& name = target.name;
    if (probe::SceneName() != "Bedroom") return false;
    if (name.ends_with("Dialog/Resume")) return Tap(target, "");
    if (name == "Lamp") return Tap(target, "lamp");
    if (name == "Cradle") return Tap(target, "rock");
    if (name == "MusicBox") return Tap(target, "crank");
    if (name == "Mobile") return Tap(target, "spin");
    if (name.ends_with("Bench/Tick")) return Tap(target, "build");
    if (name.ends_with("Rope/Tick")) return Tap(target, "cover");
    // Once the rope's tick can be pressed, the blankets are passed over, so that the tick gets its
    // turn instead of another choice.
    if (IsItemOf(target, "Blankets"))
        return !_game.Find("Blankets/Close/Rope/Tick").Get<Button>().interactable && Tap(target, "cover");
    if (IsItemOf(target, "Pacifiers")) return !_game.IsActive("Nipple") && Tap(target, "pacifier");
    if (IsItemOf(target, "Tops")) return !HasTop() && Tap(target, "build");
    if (IsItemOf(target, "Toys")) return !_game.IsActive("Bench/Tick") && Tap(target, "build");
    if (name == "Mosquito") {
        if (_game.IsActive("Bite")) return false;
        Note("mosquito");
        // The mosquito is noted even when it is spared; the false then leaves the turn to the
        // other targets.
        return swatsMosquito && Tap(target, "");
    }
    if (!name.ends_with("NightBlanket")) return false;
    Note("uncover");
    // The pull is sideways only: a blanket centred at (200, 400) is dragged to (500, 400).
    _game.Drag("NightBlanket", target.box.Center() + kBlanketPull);
    return true;
}

bool BedroomPlayer::HasTop() const {
    // This asks for each preview's own flag, so a top counts even while a parent is hidden.
    return std::ranges::any_of(_game.Find("Previews").Children(), [](const auto& top) { return top->IsActiveSelf(); });
}

bool BedroomPlayer::Tap(const probe::Target& target, std::string activity) {
    if (!activity.empty()) Note(std::move(activity));
    _game.TapAt(target.box.Center());
    return true;
}

void BedroomPlayer::Note(std::string activity) {
    if (_played.empty() || _played.back() != activity) _played.push_back(std::move(activity));
}

}  // namespace nursery
