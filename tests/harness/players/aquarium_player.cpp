#include "tests/harness/players/aquarium_player.h"

#include <fmt/format.h>

#include "engine/render/sprite_renderer.h"
#include "game/aquarium/feeding/jar.h"
#include "game/aquarium/kit/purchasable_item_panel.h"
#include "game/state/masks/controller_mask.h"
#include "tests/harness/players/house_player.h"

namespace nursery::aquarium_player {
namespace {

constexpr float kSlideSeconds = 0.35f;
/// The glide, the pulse and a breath.
constexpr float kLandingSeconds = 1.5f;
constexpr float kRubSeconds = 0.25f;
/// Rows of a rub, a share of the patch's height apart.
constexpr int kRubRows = 5;
constexpr float kPatience = 60;
/// The old inventory slides out and the new one in.
constexpr float kInventorySlideSeconds = 1.6f;
constexpr int kMostCategoryTaps = 3;

/// Window pixels for a world point near an object. The frame of 17.78 by 10 units fills the window's width or height.
Vec2 ToWindow(Game& game, const SceneObject& near, Vec2 world) {
    constexpr Vec2 kFrameUnits{17.78f, 10};
    const Vec2 window = game.options().size;
    const float pixelsPerUnit = std::min(window.x / kFrameUnits.x, window.y / kFrameUnits.y);
    const Vec2 offset = world - Vec2(near.transform().Position());
    return probe::PlaceOf(near) + Vec2(offset.x, -offset.y) * pixelsPerUnit;
}

bool IsClean(Game& game) {
    const auto& masks = game.Find("Dirt").Get<DrawAndErase::ControllerMask>();
    return !masks.cameraMasks.empty() &&
           std::ranges::all_of(masks.cameraMasks, [](const auto& mask) { return mask->onComplete; });
}

/// Rubs the patch over, row by row, and stops as a child would once the whole glass is clean.
void Rub(Game& game, const SceneObject& patch) {
    const Rect bounds = patch.Get<SpriteRenderer>().Bounds();
    for (int row = 0; row < kRubRows && !IsClean(game); ++row) {
        const float y = bounds.min.y + bounds.Size().y * (static_cast<float>(row) + 0.5f) / kRubRows;
        const bool isRightward = row % 2 == 0;
        game.SlideTo(ToWindow(game, patch, {isRightward ? bounds.min.x : bounds.max.x, y}), kRubSeconds);
        game.SlideTo(ToWindow(game, patch, {isRightward ? bounds.max.x : bounds.min.x, y}), kRubSeconds);
    }
}

bool IsArmed(Game& game, std::string_view group) {
    for (const auto& piece : game.Find(group).Children()) {
        if (game.IsTarget(piece->Path())) return true;
    }
    return false;
}

bool IsAnyLeft(Game& game, std::string_view group, bool (*isDone)(const SceneObject&)) {
    const auto pieces = game.Find(group).Children();
    return std::ranges::any_of(pieces, [isDone](const auto& piece) { return !isDone(*piece); });
}

/// The net lets go of thrown trash out of view, at the top of the scene; trash that only rides in the net has the
/// net as its parent, and trash put back lies in its group again.
bool IsThrown(const SceneObject& trash) {
    return !trash.Get<Collider2D>().IsEnabled() && !trash.parent();
}

bool IsEaten(const SceneObject& duckweed) {
    return duckweed.Get<SpriteRenderer>().color.a <= 0;
}

/// Taps whichever piece of a group is armed, until none is left.
void TapEach(Game& game, std::string_view group, bool (*isDone)(const SceneObject&)) {
    while (IsAnyLeft(game, group, isDone)) {
        game.WaitUntil([&] { return IsArmed(game, group); }, fmt::format("something of {} to tap", group), kPatience);
        for (const auto& piece : game.Find(group).Children()) {
            if (!game.IsTarget(piece->Path())) continue;
            game.Tap(piece->Path());
            game.WaitUntil([&] { return isDone(*piece); }, fmt::format("{} to be dealt with", piece->Path()),
                           kPatience);
            break;
        }
    }
}

}  // namespace

void GoToHouse(Game& game) {
    if (probe::SceneName() == house_player::kHouse) return;
    game.WaitForScene("MainMenu");
    game.Tap("Hud/Play");
    house_player::Arrive(game);
}

void EnterFromHouse(Game& game, std::string_view button) {
    GoToHouse(game);
    house_player::Arrive(game);
    house_player::PanTo(game, kTank);
    const std::string path = std::string(kTank) + "/Buttons/" + std::string(button);
    if (!game.IsActive(path)) game.Tap(kTank);
    game.Tap(path);
}

void OpenCategory(Game& game, std::string_view category) {
    const std::string name(category.substr(0, category.find("Panel")));
    const std::string firstIcon = name + "Inventory/Icons/" + name + "1";
    // While an inventory slides the buttons take no tap, and a child taps again.
    for (int tap = 0; tap < kMostCategoryTaps && !game.IsTarget(firstIcon); ++tap) {
        game.Tap(category);
        game.Wait(kInventorySlideSeconds);
    }
    game.WaitForTarget(firstIcon);
}

void CarryTo(Game& game, std::string_view icon, std::string_view place) {
    game.Grab(icon);
    game.SlideTo(game.PlaceOf(place), kSlideSeconds);
}

void Place(Game& game, std::string_view icon, std::string_view place) {
    CarryTo(game, icon, place);
    game.Release();
    game.Wait(kLandingSeconds);
}

void WipeGlass(Game& game, std::string_view sponge) {
    OpenCategory(game, "SpongePanel");
    game.Grab(sponge);
    for (int pass = 0; !IsClean(game); ++pass) {
        if (pass == 4) game.Stuck("clean glass");
        for (const auto& patch : game.Find("Dirt").Children()) {
            if (patch->Find<SpriteRenderer>()) Rub(game, *patch);
        }
    }
    game.Release();
}

void RubPatches(Game& game, std::string_view sponge, const std::vector<std::string>& patches) {
    OpenCategory(game, "SpongePanel");
    game.Grab(sponge);
    for (const std::string& patch : patches) Rub(game, game.Find("Dirt/" + patch));
    game.Release();
}

void FetchTrash(Game& game, std::string_view net) {
    OpenCategory(game, "NetPanel");
    Place(game, net, "Net");
    TapEach(game, "Trash", IsThrown);
}

void FeedDuckweed(Game& game, std::string_view snail) {
    OpenCategory(game, "SnailPanel");
    Place(game, snail, "Snail");
    TapEach(game, "Duckweed", IsEaten);
}

void ChooseFish(Game& game, std::string_view fish) {
    OpenCategory(game, "FishPanel");
    game.Tap(fish);
}

void FeedFish(Game& game, std::string_view jar) {
    OpenCategory(game, "JarPanel");
    Place(game, jar, "Jar");
    game.Tap("Jar");
    const auto& clips = game.Find("Jar").Get<aquarium::JarAnimator>();
    game.WaitUntil([&] { return clips.IsOpening(); }, "the jar to open", kPatience);
    const auto& panel = game.Find("Shelf/Categories").Get<aquarium::PurchasableItemPanel>();
    game.WaitUntil([&] { return !clips.IsOpening() && panel.Interactable(); }, "the fish to have eaten", kPatience);
}

}  // namespace nursery::aquarium_player
