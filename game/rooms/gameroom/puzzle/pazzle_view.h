#pragma once

#include <vector>

#include "game/rooms/gameroom/gameroom_tutorials.h"
#include "game/rooms/gameroom/panel_toy.h"
#include "game/rooms/gameroom/puzzle/pazzle_item.h"

namespace nursery::gameroom {

/// The jigsaw: picked from the games panel, then a picture from a second panel, whose four loose pieces the child
/// drags home. A ghost piece shows the way every eight seconds; the fourth placed piece wins.
class PazzleView final : public PanelToy {
public:
    /// A picture, as a product of the picture panel.
    struct PazzleGameItem final : IProduct {
        Sprite _puzzleGameItemIcon;
        Ref<SceneObject> RootTopPanel;
        Ref<SceneObject> RootBottomElement;
        std::vector<Ref<PazzleItem>> PazzlesItem;

        GameProductType GetProductType() const override { return GameProductType::Puzzles; }
        Sprite GetProductIcon() const override { return _puzzleGameItemIcon; }
    };

    static inline Ref<PazzleView> instance;

    // Set by the scene.
    std::vector<PazzleGameItem> PazzleGameItems;
    Ref<ItemSelectionPanel> _gameItemSelectionPanel;
    /// The flash where a piece lands.
    Ref<SceneObject> Floafer;

    PazzleView() : PanelToy({"RPanelPuzzle", kPuzzleItemHint, ""}) {}

    void Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) override;
    /// Starts the picture of that index, from 0, and hides the picture panel; an index with no picture does nothing.
    /// The older room calls it itself, from a list of its own.
    void SetPuzzle(int pictureIndex);
    int NumOfFreePuzzle() const;

private:
    void Wake() override { instance = this; }
    void OnDisable() override { Subscribe(false); }

    void PlaceBy(const BaseMiniGamePerson& baby) override;
    void HidePanel() override;
    void Picked() override {}

    /// The picture panel's pick.
    void PickPicture(int pictureIndex);
    void StartGame();
    void StartMinigameInside() { StartRoutine(StartMinigame()); }
    Routine StartMinigame() override;
    void ShowGhost(const PazzleItem& piece);
    void RightPuzzle(PazzleItem& piece);
    void PuzzleWrongDragHandler();
    void UpFinishItemCount();
    void Celebrate();
    void Subscribe(bool isOn);

    PazzleGameItem* _curentPuzzleGame = nullptr;
    int CurrentPuzzleNumber = 4;
    int FinishItemCount = 0;
    /// Only while the picture panel is open does a pick start the game, and only once.
    bool _isChoosingPicture = false;
    /// The picture panel is filled at the first `Initialize`: the older room initializes at every turn.
    bool _isPanelFilled = false;
};

}  // namespace nursery::gameroom
