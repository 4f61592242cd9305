/*
 * Plays the changing table one step at a time: a button if one can be touched, otherwise wiping,
 * otherwise drying, otherwise a short wait. FinishDiaper repeats such steps until the table's
 * controller reports the last stage or is gone, and PlayDiapers then sees the scene out.
 */
#include "tests/harness/players/diapers_player.h"

#include "game/rooms/bathroom/diapers/mollo_controller_diapers.h"

namespace nursery {
namespace {

constexpr int kMostSteps = 300;
constexpr float kGlance = 0.25f;
constexpr float kStrokeSeconds = 0.2f;
constexpr float kDabSeconds = 0.8f;

void Wipe(Game& game) {
    game.Grab("Napkin");
    // A stroke takes about 0.8 s, so this holds the napkin for some 4 s at most and leaves the
    // rest to a later step.
    for (int stroke = 0; stroke < 5 && game.IsTarget("Napkin"); ++stroke) StrokeSmudge(game);
    game.Release();
}

void Dry(Game& game) {
    game.Grab("Tray/Towel");
    for (const auto& droplet : game.Find("droplet_towel").Children()) {
        // Hidden droplets are skipped, so no dabbing time is spent on them.
        if (!droplet->IsActiveInHierarchy()) continue;
        game.SlideTo(probe::PlaceOf(*droplet), kStrokeSeconds);
        game.Wait(kDabSeconds);
    }
    game.Release();
}

bool IsDone() {
    const auto controller = MolloControllerDiapers::instance;
    // A missing controller counts as done, which also keeps the step from being read through null.
    return !controller || controller->step >= MolloControllerDiapers::kDone;
}

}  // namespace

void StrokeSmudge(Game& game) {
    const Vec2 belly = game.PlaceOf("Table/Tummy");
    const Vec2 beside = game.PlaceOf("Table/TabLeft");
    game.SlideTo(belly, kStrokeSeconds);
    game.Wait(kStrokeSeconds);
    game.SlideTo(beside, kStrokeSeconds);
    game.Wait(kStrokeSeconds);
}

void PlayDiapersStep(Game& game) {
    for (const char* button : {"Dialog/Resume", "BtnRight", "BtnLeft", "BtnCentre", "BtnDiapers"}) {
        if (game.IsTarget(button)) return game.Tap(button);
    }
    if (game.IsTarget("Napkin")) return Wipe(game);
    if (game.IsTarget("Tray/Towel")) return Dry(game);
    game.Wait(kGlance);
}

void FinishDiaper(Game& game) {
    for (int step = 0; !IsDone(); ++step) {
        // The check comes before the step, so 300 steps are played before the game is reported
        // stuck.
        if (step == kMostSteps) game.Stuck("the diaper to be on");
        PlayDiapersStep(game);
    }
}

void PlayDiapers(Game& game) {
    FinishDiaper(game);
    // The loop above can end with the dialog still open, since it looks at the controller before
    // it looks for buttons.
    if (game.IsTarget("Dialog/Resume")) game.Tap("Dialog/Resume");
    game.WaitForScene("NewSelectionMenu");
}

}  // namespace nursery
