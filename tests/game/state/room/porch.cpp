/*
 * Builds the small room that the room tests play in. Registering the scenes comes first; loading
 * GameRoom then runs WirePorch, which sets up the baby, three chores and the finale. The
 * controller takes its minigames from a row of indices, and each finished chore leads to the next
 * until the finale closes the visit.
 */
#include "tests/game/state/room/porch.h"

#include "engine/content/content.h"

namespace nursery {
namespace {

// The numbers are places in _availableMinigames. The first row plays all three chores and the
// finale; the second plays Sleep alone, and its remaining places repeat the finale.
const VisitRows kRows{
    &GameRecord::GameRoomMGCounter, &GameRecord::_isRandomForArrays_GameRoom, {{0, 1, 2, 3}, {2, 3, 3, 3}}};

class Chore final : public BaseMiniGame {
public:
    void ShowMinigame() override {
        if (!AcceptShow()) return;
        OnMinigameShown.Raise(*this);
        // Shown and finished in the same call, so one tap completes a chore.
        ReportFinished();
    }
};

class PorchController final : public RoomController {
public:
    PorchController() : RoomController(Scenes::GameRoom) {}

private:
    const VisitRows& Rows() const override { return kRows; }
    TasksNames FinishedTask(Babyes) const override { return TasksNames::TG_To_play; }

    void Start() override {
        ResumeVisit();
        InitalizeMinigames();
        InitializeWishCloud();
        CheckCompletedMinigames();
        StartRoutine(StartNextMinigame());
    }

    Routine StartNextMinigame() override {
        SaveResumePoint();
        co_await Seconds(0.4f);
        BaseMiniGame& next = ProtectionArrayLengthOutside();
        ++_counterForGameIndex;
        // An entry that can't be selected ends the visit. The row advances as the finale begins,
        // so leaving during it doesn't repeat the row.
        if (!next.IsSetlectable()) {
            Rows().Advance();
            Celebrate();
        }
        next.BeginMinigameSelection();
    }
};

Chore& WireChore(const RoomKit& kit, const std::string& name, float y) {
    auto& chore = kit.scene.Create(name).Add<Chore>();
    chore._minigameIcon = Content::GetSprite("sheets/needs/" + name);
    RectTransform& place = AddRect(kit.hud, name + "Button");
    place.SetAnchoredPosition({760, y});
    AddStartButton(place.object(), chore);
    return chore;
}

void WirePorch(Scene& scene, RenderMode canvasMode, float finaleDelay) {
    scene.Create("Hud").Add<Canvas>(canvasMode).sortingOrder = 100;
    scene.Create("Wish").transform().SetPosition(Vec2(2.5f, 1.4f));
    scene.Create("Baby").transform().SetPosition(Vec2(0, -2.6f));

    const RoomKit kit = AddRoomKit(scene);
    const BabySetup setup{.clip = "4_Idle", .failSequence = {"4_FailPlay", "4_Idle"}};
    auto& controller =
        AddRoomController<PorchController>(kit, AddBabies<BaseMiniGamePerson>(scene["Baby"], setup, [](auto&) {}));
    // The order must match the indices in kRows, with the finale at kFinale.
    controller._availableMinigames = {WireChore(kit, "Eat", 180), WireChore(kit, "Play", 0),
                                      WireChore(kit, "Sleep", -180), AddFinale(kit, Task::GameRoom, finaleDelay)};
    controller._sequenceReadyMinigames = controller._availableMinigames;
}

}  // namespace

Porch::Porch() {
    // The canvas mode is read when the scene loads, not here.
    SceneManager::Register(
        {.name = "GameRoom", .wire = [this](Scene& scene) { WirePorch(scene, canvasMode, kFinaleDelay); }});
    SceneManager::Register({.name = "NewSelectionMenu"});  // The real house would take up the need at once.
    SceneManager::Register({.name = "MainMenu"});
}

void Porch::WaitForTurn(const std::string& minigame) {
    // The scene is looked up on each check, as it may change during the wait.
    game.WaitUntil([&] { return SceneManager::Active()[minigame].Get<BaseMiniGame>().EnabledState; },
                   "the turn of " + minigame);
}

void Porch::Play(const std::string& chore) {
    WaitForTurn(chore);
    game.Tap(chore + "Button");
}

}  // namespace nursery
