#include "game/rooms/gameroom/gameroom_scene.h"

#include "engine/tween/tween.h"
#include "game/rooms/gameroom/gameroom_controller.h"
#include "game/rooms/gameroom/gameroom_tutorials.h"
#include "game/rooms/gameroom/gift_box/fall_element.h"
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

/// The hand's points for the three toys: the games panel's buttons, which hold them in the queue's order.
GameRoomTutorials& WireToyHints(const RoomKit& kit, ItemSelectionPanel& games) {
    GameRoomTutorials& tutorials = WireTutorials(kit);
    tutorials.objPoints[kTowerItemHint] = AddItemPoint(games.object(), 0);
    tutorials.objPoints[kPyramidItemHint] = AddItemPoint(games.object(), 1);
    tutorials.objPoints[kPuzzleItemHint] = AddItemPoint(games.object(), 2);
    return tutorials;
}

/// Every game of the room but its finale.
struct GameRoomGames {
    BaseMiniGame& rattles;
    BaseMiniGame& musicBox;
    BaseMiniGame& clothes;
    BaseMiniGame& tower;
    BaseMiniGame& giftBox;
    BaseMiniGame& pyramid;
    BaseMiniGame& puzzle;
};

// The members are wired in the order they are written, which is the order their components wake in.
GameRoomGames WireGames(const RoomKit& kit, const ToyKit& toys) {
    return {.rattles = WireRattles(kit),
            .musicBox = WireMusicBox(kit),
            .clothes = WireClothes(kit, toys.babies),
            .tower = WireTower(toys),
            .giftBox = WireGiftBox(toys),
            .pyramid = WirePyramid(toys),
            .puzzle = WirePuzzle(toys)};
}

/// The top menu starts four games itself; its last button opens the panel of the three toys that are put together.
void AddTopMenu(SceneObject& menu, const GameRoomGames& games) {
    AddStartButton(menu["BtnTopRattle"], games.rattles);
    AddStartButton(menu["BtnTopSharmanka"], games.musicBox);
    AddStartButton(menu["BtnTopClothes"], games.clothes);
    AddStartButton(menu["BtnTopBox"], games.giftBox);
    AddGamesButton(menu["BtnTopAll"], {games.tower, games.pyramid, games.puzzle});
}

void WireGameRoom(Scene& scene) {
    const RoomKit kit = AddRoomKit(scene);
    ItemSelectionPanel& panel = AddItemPanel(kit.hud, "Games");
    const Babies babies = AddGameRoomBabies(scene);
    auto& controller = AddRoomController<GameRoomController>(kit, babies);
    controller._dragAndDropGemesSelectionPanel = panel;
    WireGauge(kit, controller);
    GameRoomTutorials& tutorials = WireToyHints(kit, panel);
    // Each toy answers its minigame with its icon set.
    const GameRoomGames games = WireGames(kit, {.room = kit, .games = panel, .tutorials = tutorials, .babies = babies});

    scene["Pinwheel/Head"].Add<RotateFanElemens>();
    AddFallElement(scene["Teddy"], scene["TeddyLanding"]);
    SwayBalloons(scene);
    AddTopMenu(kit.hud["Menu"], games);

    // In the order of `Entry`, which the table's values index.
    controller._miniGamesQueue = {games.rattles, games.musicBox, games.clothes, games.tower,
                                  games.giftBox, games.pyramid,  games.puzzle,  AddGameRoomFinale(kit)};
}

}  // namespace

std::vector<std::string> GameRoomArt() {
    return {"sheets/gameroom",
            "sheets/rattles",
            "rigs/music_box",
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
