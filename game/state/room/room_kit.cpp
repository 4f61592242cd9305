/*
 * Builds what rooms share and ties minigames to their start buttons and finales. A room's scene
 * definition carries the kit's art for preloading; AddRoomKit then fills the scene and returns
 * references that AddFinale and the room's controller build on. Both kinds of start button pass
 * through Attach, so the minigame gets hold of its button and a click reaches the minigame.
 */
#include "game/state/room/room_kit.h"

#include "engine/content/content.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "framework/services/audio/button_click_sound.h"
#include "game/state/coins/coin_wiring.h"
#include "game/state/effects/effects.h"
#include "game/state/panels/panel_wiring.h"
#include "game/state/room/pause_wiring.h"
#include "game/state/scene_kit/particles_system.h"

namespace nursery {
namespace {

constexpr Vec2 kStartIconSize{108};

constexpr const char* kKitArt[]{"rigs/baby",  "rigs/hand",   "sheets/buttons", "sheets/effects",
                                "sheets/hud", "sheets/room", "sheets/ui",      "sheets/wish_cloud"};

// The link runs both ways, and the minigame has room for one button: attaching another overwrites
// the first in `_startGameButton`.
MinigameButton& Attach(SceneObject& button, SceneObject& mark, BaseMiniGame& minigame) {
    button.Add<Button>().OnClick += Bind(minigame, &BaseMiniGame::ShowMinigame);
    auto& startButton = button.Add<MinigameButton>();
    startButton._selectedMark = mark;
    minigame._startGameButton = startButton;
    return startButton;
}

}  // namespace

SceneDefinition RoomScene(Scenes id, std::string art, std::function<void(Scene&)> wire,
                          std::vector<std::string> preload) {
    // Appended to this function's own copy, so the caller's list stays as it was. Art named in
    // both lists stands there twice.
    preload.insert(preload.end(), std::begin(kKitArt), std::end(kKitArt));
    // `ChosenBabysPages` runs when `rigPages` is called, not while the definition is built.
    return {.name = EnumName(id),
            .art = {std::move(art)},
            .wire = std::move(wire),
            .preload = std::move(preload),
            .rigPages = [] { return ChosenBabysPages(); }};
}

RoomKit AddRoomKit(Scene& scene) {
    scene.Create("Camera").Add<Camera>();

    SceneObject& hud = scene["Hud"];
    Button& home = AddHomeButton(hud);
    home.OnClick += &GoHome;
    home.object().GetOrAdd<ButtonClickSound>();
    AddPause(hud);
    AddRoomCoinCounter(hud);

    return {.scene = scene,
            .hud = hud,
            .wishCloud = AddWishCloud(scene["Wish"], Vec2(0)),
            .effects = AddParticlesSystem(scene),
            .confetti = effects::Add(scene.root(), "FinishConfetti", effects::Confetti()).object()};
}

FinalMinigame& AddFinale(const RoomKit& kit, Task task, float delay) {
    auto& finale = kit.scene.Create("Finale" + EnumName(task)).Add<FinalMinigame>();
    finale._scenesTasks = {task};
    // The cast goes by number, so a task needs the same value in both enums.
    finale._sceneTask = static_cast<TasksNames>(task);
    finale._delay = delay;
    return finale;
}

MinigameButton& AddStartButton(SceneObject& place, BaseMiniGame& minigame) {
    // Must come before "Mark" is looked up below: the group is empty until this content is built
    // in it.
    Content::Build(place, "sheets/room/StartButton");
    AddRect(place, "Icon", kStartIconSize).object().Add<Image>(minigame.MinigameIcon()).preserveAspect = true;
    return Attach(place, place["Mark"], minigame);
}

MinigameButton& AddHiddenStartButton(BaseMiniGame& minigame) {
    SceneObject& button = minigame.object().scene().Create(minigame.object().name() + "StartButton");
    button.SetActive(false);
    return Attach(button, button.AddChild("Mark"), minigame);
}

}  // namespace nursery
