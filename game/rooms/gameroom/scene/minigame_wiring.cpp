/*
 * Puts the rattle and music box games on objects of the room's scene, gives each its icon and tap
 * hand, and builds the shared start button and the hint points. The two game functions return the
 * game as a BaseMiniGame, the type that the start button takes in its list. A press on that button
 * runs through the list and passes ShowMinigame to a single game.
 */
#include "game/rooms/gameroom/scene/minigame_wiring.h"

#include "engine/content/content.h"
#include "engine/ui/image.h"
#include "game/rooms/gameroom/gameroom_tutorials.h"
#include "game/rooms/gameroom/music_box/music_box_gameroom.h"
#include "game/rooms/gameroom/rattles/rattles.h"
#include "game/state/hints/hands.h"
#include "game/state/panels/panel_wiring.h"

namespace nursery::gameroom {
namespace {

constexpr Vec2 kGamesIconSize{108};

// Takes the first game in list order whose EnabledState is set. The list must not be empty: with
// no game in turn, front() is still read.
void ShowTheOneInTurn(const std::vector<Ref<BaseMiniGame>>& games) {
    const auto inTurn = std::ranges::find_if(games, [](const auto& game) { return game->EnabledState; });
    // Out of turn, any of them gives the baby's sulk.
    (inTurn == games.end() ? games.front() : *inTurn)->ShowMinigame();
}

}  // namespace

Sprite Icon(std::string_view name) {
    return Content::GetSprite("sheets/gameroom/" + std::string(name));
}

BaseMiniGame& WireRattles(const RoomKit& kit) {
    auto& rattles = kit.scene["Rattles"].Add<Rattles>();
    rattles._minigameIcon = Icon("Rattle");
    rattles._itemSelectionPanel = AddItemPanel(kit.hud, "RattlePanel", {.productType = GameProductType::Beanbag});
    rattles._selectionTutorial = AddItemHand(rattles._itemSelectionPanel->object());
    rattles.TutorialRattles = AddTapHand(rattles.object()["Hint"]);
    return rattles;
}

BaseMiniGame& WireMusicBox(const RoomKit& kit) {
    SceneObject& object = kit.scene["MusicBox"];
    auto& box = object.Add<MusicBoxGameroom>();
    box._minigameIcon = Icon("MusicBox");
    box._tutorial = AddTapHand(object["Hint"]);
    return box;
}

GameRoomTutorials& WireTutorials(const RoomKit& kit) {
    SceneObject& menu = kit.hud["Menu"];
    auto& tutorials = kit.scene.Create("Tutorials").Add<GameRoomTutorials>();
    // The position in this list is the hint's number, so these five buttons hold 0 to 4 and their
    // order matters. The resize then adds empty slots up to kPuzzlePictureHint, which lets a toy
    // assign its own point by index later.
    tutorials.objPoints = {menu["BtnTopClothes"], menu["BtnTopAll"], menu["BtnTopRattle"], menu["BtnTopBox"],
                           menu["BtnTopSharmanka"]};
    tutorials.objPoints.resize(kPuzzlePictureHint + 1);
    tutorials.objTutorial = AddTapHand(tutorials.object());
    tutorials.objTutorialUI = AddTapHand(kit.hud, "ButtonHand");
    return tutorials;
}

void AddGamesButton(SceneObject& place, const std::vector<Ref<BaseMiniGame>>& games) {
    Content::Build(place, "sheets/room/StartButton");
    AddRect(place, "Icon", kGamesIconSize).object().Add<Image>(Icon("Games")).preserveAspect = true;
    // The handler keeps its own copy of the list, so the caller's vector may go away after the
    // wiring.
    place.Add<Button>().OnClick += Bind(place, [games] { ShowTheOneInTurn(games); });
    for (const auto& game : games) {
        // Every game gets a MinigameButton of its own, on a child named after the game's object,
        // such as "RattlesMark". All of them share the one "Mark" of the button, so whichever game
        // is selected lights the same picture.
        auto& mark = place.AddChild(game->object().name() + "Mark").Add<MinigameButton>();
        mark._selectedMark = place["Mark"];
        game->_startGameButton = mark;
    }
}

}  // namespace nursery::gameroom
