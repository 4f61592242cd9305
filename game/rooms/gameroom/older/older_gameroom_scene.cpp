/*
 * Builds the older game room: babies, toys, side panels, wardrobe and floor, joined through one
 * GameRoomView. The order matters, since later stages use what earlier ones made: the toys take
 * the babies, the panels read the puzzle's pictures, and the distributor reads the wardrobe's
 * buttons and doubles. The right panel's lists are tied to the script by position and by name, so
 * their order has to agree with kListedGames and with the numbers that the view turns into
 * puzzles.
 */
#include "game/rooms/gameroom/older/older_gameroom_scene.h"

#include "engine/content/content.h"
#include "game/rooms/gameroom/gameroom_scene.h"
#include "game/rooms/gameroom/gift_box/fall_element.h"
#include "game/rooms/gameroom/gift_box/gift_box_wiring.h"
#include "game/rooms/gameroom/older/char_distribution_gameroom.h"
#include "game/rooms/gameroom/older/gameroom_script.h"
#include "game/rooms/gameroom/older/gameroom_view.h"
#include "game/rooms/gameroom/older/older_gameroom_wiring.h"
#include "game/rooms/gameroom/older/wide_floor.h"
#include "game/rooms/gameroom/puzzle/puzzle_wiring.h"
#include "game/rooms/gameroom/pyramid/pyramid_wiring.h"
#include "game/rooms/gameroom/scene/minigame_wiring.h"
#include "game/rooms/gameroom/tower/tower_wiring.h"
#include "game/state/panels/panel_wiring.h"
#include "game/state/room/older/older_room_kit.h"

namespace nursery::gameroom::older {
namespace {

// The toys under their concrete types, for the panels and the view. WireToys initializes the
// members by name, which C++ accepts only in the order they are declared.
struct Toys {
    Rattles& rattle;
    MusicBoxGameroom& musicBox;
    TowerBlock& tower;
    BoxGameroom& giftBox;
    Pyramid& pyramid;
    PazzleView& puzzle;
};

// Needs the puzzle wired first, because the picture buttons are taken from its items. Their order
// is kept: the view subtracts 1 from the picked number, so picture 1 opens item 0.
OlderPanels Panels(const Toys& toys) {
    std::vector<Sprite> pictures;
    pictures.reserve(toys.puzzle.PazzleGameItems.size());
    for (const auto& picture : toys.puzzle.PazzleGameItems) pictures.push_back(picture.GetProductIcon());
    std::vector<Sprite> games;
    std::vector<NamedPicture> wishes;
    for (const ListedGame& game : kListedGames) {
        games.push_back(Icon(game.icon));
        // Keyed by the toy's name, which the view passes to ShowCloud, and not by the icon's: the
        // pyramid is wished for as "Piramid" but drawn with "Pyramid".
        wishes.push_back({std::string(game.toy), Icon(game.icon)});
    }
    return {.activities = {{buttons::kRattle, Icon("Rattle")},
                           {buttons::kSharmanka, Icon("MusicBox")},
                           {buttons::kClothes, Icon("Clothes")},
                           {buttons::kGiftBox, Icon("GiftBox")},
                           {buttons::kGames, Icon("Games")}},
            .lists = {{kRattles, kRattles, GameProductType::Beanbag, Content::GetSprites("sheets/rattles")},
                      {kPictures, kPictures, GameProductType::Puzzles, pictures},
                      {kGames, kGames, GameProductType::None, games}},
            .wishes = wishes};
}

// The view compares a picked game's name with the step's toy, so the second button has to be
// "Piramid". Index 2 is the games' place among the lists of Panels and must follow it if they are
// reordered. There may be no more buttons than entries in kListedGames.
void NameGames(RightPanel& panel) {
    const auto& games = panel.btnsRightPanel.at(2).buttons;
    for (std::size_t game = 0; game < games.size(); ++game) {
        games[game]->object().SetName(std::string(kListedGames[game].toy));
    }
}

Toys WireToys(const RoomKit& kit, const Babies& babies) {
    ItemSelectionPanel& games = AddItemPanel(kit.hud, "Games");
    GameRoomTutorials& tutorials = WireTutorials(kit);
    const ToyKit toys{.room = kit, .games = games, .tutorials = tutorials, .babies = babies};
    // The casts are to references, so a toy of another type throws std::bad_cast while the room is
    // built.
    return {.rattle = dynamic_cast<Rattles&>(WireRattles(kit)),
            .musicBox = dynamic_cast<MusicBoxGameroom&>(WireMusicBox(kit)),
            .tower = dynamic_cast<TowerBlock&>(WireTower(toys)),
            .giftBox = dynamic_cast<BoxGameroom&>(WireGiftBox(toys)),
            .pyramid = dynamic_cast<Pyramid&>(WirePyramid(toys)),
            .puzzle = dynamic_cast<PazzleView&>(WirePuzzle(toys))};
}

void HandToys(GameRoomView& view, const Toys& toys) {
    view.Rattle = toys.rattle;
    view.MusicBox = toys.musicBox;
    view.GiftBox = toys.giftBox;
    view.Pyramids = toys.pyramid;
    view.Pazzle = toys.puzzle;
    view.TowerBloc = toys.tower;
    // The rattle comes first because minigameIndex starts at 0: Wake enables that toy and disables
    // the rest, which Prepare enables as they are opened.
    view.minigames = {toys.rattle, toys.musicBox, toys.tower, toys.giftBox, toys.pyramid, toys.puzzle};
    view._dragAndDropGemesSelectionPanel = toys.tower._dragAndDropGamesPanel;
}

// Runs after WireOlderWardrobe, which makes both the costume buttons and the doubles looked up
// here.
void WireDistributor(Scene& scene, const Babies& babies, ClothesConstructor& wardrobe) {
    auto& distributor = scene.Create("Babies").Add<CharDistributionGameRoom>();
    distributor._ClothesConstructor = wardrobe;
    for (const auto& baby : babies) distributor.objCharsMain.at(SlotOf(baby->BabyType())) = baby->object();
    const auto doubles = DoublesBySlot(scene);
    std::ranges::copy(doubles, distributor.objCharsForPanel.begin());
    for (const auto& costume : wardrobe.RightPanelItems.at(1).Buttons) {
        distributor.imgCostumsSlots.emplace_back(costume->object()["Icon"].Get<Image>());
    }
    // The costumes look the same on every baby.
    std::vector<Sprite> costumes;
    // The same category as the buttons above. The wardrobe makes one button per item in this
    // order, so slot and sprite agree by index.
    for (const WardrobeItem& costume : WardrobeCategories().at(1).items)
        costumes.push_back(Content::GetSprite(costume.icon));
    for (auto* pictures :
         {&distributor.sprCostumsPuppy, &distributor.sprCostumsKitty, &distributor.sprCostumsTiba,
          &distributor.sprCostumsPanda, &distributor.sprCostumsGiraffe, &distributor.sprCostumsUnicorn}) {
        *pictures = costumes;
    }
    distributor.isDressingTheChosen = true;
}

/// The baby, its toys and the places they stand, which move together on a wide screen.
constexpr const char* kFloorParts[]{
    "Baby",
    "MusicBoxPosition",
    "GiftBoxPosition",
    "PyramidPosition",
    "PuzzlePosition",
    "TowerPosition",
    "Rattles",
    "MusicBox",
    "GiftBox",
    "Pyramid",
    "Puzzle",
    "Tower",
    "GiftBends",
    "PyramidBounds",
    "Wish",
    "PointKick",
    "PointTwinkl",
    "PointPazzle",
    "PointPyramid",
};

void AddWideFloor(Scene& scene) {
    auto& floor = scene.Create("Floor").Add<WideFloor>();
    floor.parts.reserve(std::size(kFloorParts));
    for (const char* part : kFloorParts) floor.parts.emplace_back(scene[part]);
}

void WireOlderGameRoom(Scene& scene) {
    const RoomKit kit = AddRoomKit(scene);
    const Babies babies = AddOlderGameRoomBabies(scene);
    const Toys toys = WireToys(kit, babies);
    // The newer room's start buttons: this room has its left panel instead. The panel stands where the rocking horse
    // is, which would only peep out from behind its lower buttons on the widest screens.
    kit.hud["Menu"].SetActive(false);
    scene["Backdrop/RockingHorse"].SetActive(false);

    auto& view = AddOlderView<GameRoomView>(kit, Panels(toys));
    view._babies = babies;
    HandToys(view, toys);
    NameGames(kit.hud["RightPanel"].Get<RightPanel>());
    view.ClothesConstructo = WireOlderWardrobe(kit);
    // The wardrobe covers the room's panels while the child dresses the baby.
    for (const char* panel : {"LeftPanel", "RightPanel", "HomeRooms"}) {
        // The wardrobe's index is read afresh for each panel, since a panel moved in from behind
        // pushes it on: with the wardrobe at 5, the first panel takes 5, the wardrobe becomes 6,
        // and the next panel takes 6.
        kit.hud[panel].SetSiblingIndex(kit.hud["Wardrobe"].SiblingIndex());
    }
    WireDistributor(scene, babies, *view.ClothesConstructo);
    AddWideFloor(scene);
    AddFallElement(scene["Teddy"], scene["TeddyLanding"]);
}

}  // namespace

// The wardrobe's clothes, worn on the rig's slots, have a page of their own, which comes as the wardrobe is about to
// open: the room's kit loads the baby's own page alone.
SceneDefinition OlderGameRoomScene() {
    return OlderRoomScene(Scenes::GameRoom, "scenes/gameroom", WireOlderGameRoom, GameRoomArt());
}

}  // namespace nursery::gameroom::older
