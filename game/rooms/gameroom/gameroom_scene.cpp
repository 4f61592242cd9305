#include "game/rooms/gameroom/gameroom_scene.h"

#include "engine/tween/tween.h"
#include "game/rooms/gameroom/gameroom_controller.h"
#include "game/rooms/gameroom/gameroom_tutorials.h"
#include "game/rooms/gameroom/gift_box/gift_box_wiring.h"
#include "game/rooms/gameroom/puzzle/puzzle_wiring.h"
#include "game/rooms/gameroom/pyramid/pyramid_wiring.h"
#include "game/rooms/gameroom/rattles/rotate_fan_elemens.h"
#include "game/rooms/gameroom/scene/baby_wiring.h"
#include "game/rooms/gameroom/scene/clothes_wiring.h"
#include "game/rooms/gameroom/scene/minigame_wiring.h"
#include "game/rooms/gameroom/scene/win_confetti.h"
#include "game/rooms/gameroom/tower/tower_wiring.h"
#include "game/state/effects/effects.h"
#include "game/state/hints/hands.h"
#include "game/state/panels/panel_wiring.h"

namespace nursery::gameroom {
namespace {

/// Long enough for the closing confetti to be seen.
constexpr float kFinaleDelay = 2.5f;
/// The balloons' sway: degrees, and seconds each way, a little apart so that they never keep step.
constexpr float kSwayDegrees = 4;
constexpr float kSwaySeconds[] = {2.3f, 2.9f};

void SwayBalloons(Scene& scene) {
    int balloon = 0;
    for (const auto& string : scene["Balloons"].Children()) {
        string->transform().SetLocalRotation(-kSwayDegrees);
        Tween::RotateLocal(string->transform(), kSwayDegrees, kSwaySeconds[balloon++ % 2])
            .SetEase(Ease::InOutSine)
            .Loops(kForever, LoopType::Yoyo);
    }
}

void WireGauge(const RoomKit& kit, GameRoomController& controller) {
    controller.indicProgressMinigame = AddProgressBar(kit.hud).object();
    auto& confetti = effects::Add(kit.scene.root(), "WinConfetti", effects::Confetti());
    confetti.object().Add<SwitchOffWhenDone>();
    controller._confetti = confetti.object();
}

BaseMiniGame& AddGameRoomFinale(const RoomKit& kit) {
    FinalMinigame& finale = AddFinale(kit, Task::GameRoom, kFinaleDelay);
    finale._minigameIcon = Icon("Play");
    return finale;
}

void WireGameRoom(Scene& scene) {
    const RoomKit kit = AddRoomKit(scene);
    ItemSelectionPanel& games = AddItemPanel(kit.hud, "Games");
    const Babies babies = AddGameRoomBabies(scene);
    auto& controller = AddRoomController<GameRoomController>(kit, babies);
    controller._dragAndDropGemesSelectionPanel = games;
    WireGauge(kit, controller);
    GameRoomTutorials& tutorials = WireTutorials(kit);
    tutorials.objPoints[kTowerItemHint] = AddItemPoint(games.object(), 0);
    tutorials.objPoints[kPyramidItemHint] = AddItemPoint(games.object(), 1);
    tutorials.objPoints[kPuzzleItemHint] = AddItemPoint(games.object(), 2);

    BaseMiniGame& rattles = WireRattles(kit);
    BaseMiniGame& musicBox = WireMusicBox(kit);
    const ToyKit toys{.room = kit, .games = games, .tutorials = tutorials, .babies = babies};
    BaseMiniGame& clothes = WireClothes(kit, babies);
    // The toys' own wiring. Each answers its minigame with its icon set.
    BaseMiniGame& tower = WireTower(toys);
    BaseMiniGame& giftBox = WireGiftBox(toys);
    BaseMiniGame& pyramid = WirePyramid(toys);
    BaseMiniGame& puzzle = WirePuzzle(toys);

    scene["Pinwheel/Head"].Add<RotateFanElemens>();
    SwayBalloons(scene);

    SceneObject& menu = kit.hud["Menu"];
    AddStartButton(menu["BtnTopRattle"], rattles);
    AddStartButton(menu["BtnTopSharmanka"], musicBox);
    AddStartButton(menu["BtnTopClothes"], clothes);
    AddStartButton(menu["BtnTopBox"], giftBox);
    AddGamesButton(menu["BtnTopAll"], {tower, pyramid, puzzle});

    // In the order of `Entry`, which the table's values index.
    controller._availableMinigames = {rattles, musicBox, clothes, tower,
                                      giftBox, pyramid,  puzzle,  AddGameRoomFinale(kit)};
    controller._sequenceReadyMinigames = controller._availableMinigames;
}

}  // namespace

std::vector<std::string> GameRoomArt() {
    return {"sheets/gameroom",
            "sheets/rattles",
            "rigs/music_box",
            "sheets/clothes_hats",
            "sheets/clothes_costumes",
            "sheets/clothes_shirts",
            "sheets/clothes_diapers",
            "sheets/clothes_boots",
            "sheets/clothes_glasses",
            "sheets/gameroom_toys",
            "sheets/gameroom_gifts",
            "sheets/gameroom_blocks",
            "sheets/gameroom_toy_icons",
            "rigs/gift_box",
            "rigs/dragon",
            "rigs/heart"};
}

SceneDefinition GameRoomScene() {
    return RoomScene(Scenes::GameRoom, "scenes/gameroom", WireGameRoom, GameRoomArt());
}

}  // namespace nursery::gameroom
