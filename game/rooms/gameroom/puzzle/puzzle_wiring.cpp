/*
 * Builds the puzzle toy from objects found by name under its group. WirePicture gathers each
 * picture's icon, board, tray and pieces, and WirePuzzle adds those pictures to the view, then
 * gives every baby of the kit the spot where the puzzle stands. A name changed here must change in
 * the scene too.
 */
#include "game/rooms/gameroom/puzzle/puzzle_wiring.h"

#include "game/rooms/gameroom/panel_toy_wiring.h"
#include "game/rooms/gameroom/puzzle/pazzle_view.h"
#include "game/rooms/gameroom/toy_anchors.h"
#include "game/state/panels/panel_wiring.h"

namespace nursery::gameroom {
namespace {

constexpr const char* kPictures[] = {"Duck", "Bear", "Fish", "Rocket"};
constexpr int kPieces = 4;

PazzleView::PazzleGameItem WirePicture(SceneObject& puzzle, const std::string& name) {
    PazzleView::PazzleGameItem picture;
    picture._puzzleGameItemIcon = ToyIcon("Picture" + name);
    picture.RootTopPanel = puzzle["Board" + name];
    picture.RootBottomElement = puzzle["Tray" + name];
    for (int number = 1; number <= kPieces; ++number) {
        // Pieces and targets are paired by number, from 1: piece 3 of "Duck" is "TrayDuck/3" and
        // goes home to "BoardDuck/Targets/T3".
        auto& piece = puzzle["Tray" + name + "/" + std::to_string(number)].Add<PazzleItem>();
        piece._target = puzzle["Board" + name + "/Targets/T" + std::to_string(number)].transform();
        picture.PazzlesItem.emplace_back(piece);
    }
    return picture;
}

}  // namespace

BaseMiniGame& WirePuzzle(const ToyKit& kit) {
    auto& puzzle = AddPanelToy<PazzleView>(kit, "Puzzle");
    SceneObject& root = puzzle.object();
    puzzle._gameItemSelectionPanel = AddItemPanel(kit.room.hud, "Pictures", {.productType = GameProductType::Puzzles});
    puzzle.Floafer = root["Flash"];
    // The order of `kPictures` sets the index that `SetPuzzle` takes: 0 is the duck, 3 the rocket.
    for (const char* name : kPictures) puzzle.PazzleGameItems.push_back(WirePicture(root, name));
    kit.tutorials.objPoints.at(kPuzzlePictureHint) = AddItemPoint(puzzle._gameItemSelectionPanel->object(), 0);
    for (const Ref<BaseMiniGamePerson>& baby : kit.babies) {
        baby->object().Add<PuzzleMinigamePerson>()._puzzlePosition = kit.room.scene["PuzzlePosition"].transform();
    }
    return puzzle;
}

}  // namespace nursery::gameroom
