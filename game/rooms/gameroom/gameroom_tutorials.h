#pragma once

#include <array>

#include "game/state/hints/hints.h"
#include "game/state/hints/room_tutorials.h"

namespace nursery::gameroom {

/// The numbers of the game room's hints. The first fourteen are those of `GameRoomTutorials`, and their points.
enum HintId {
    kClothesButtonHint = 0,
    kGamesButtonHint = 1,
    kRattleButtonHint = 2,
    kGiftBoxButtonHint = 3,
    kMusicBoxButtonHint = 4,
    kTowerItemHint = 5,
    kPyramidItemHint = 6,
    kPuzzleItemHint = 7,
    kFirstRingHint = 8,
    kPuzzlePictureHint = 13,
    kRattlePanelHint = 37,
    kRattleHint = 38,
    kMusicBoxHint = 43,
    kTowerDropHint = 44,
    kClothesPanelHint = 49,
    kConfirmLookHint = 50,
};

class GameRoomTutorials final : public RoomTutorials<GameRoomTutorials> {
public:
    static constexpr float kPuzzleHintDelay = 1;

    GameRoomTutorials()
        : RoomTutorials({{.name = "BtnTopClothes", .hand = Hand::Ui},
                         {.name = "BtnTopAll", .hand = Hand::Ui},
                         {.name = "BtnTopRattle", .hand = Hand::Ui},
                         {.name = "BtnTopBox", .hand = Hand::Ui},
                         {.name = "BtnTopSharmanka", .hand = Hand::Ui},
                         {.name = "RPanelTowerBlock", .hand = Hand::Ui},
                         {.name = "RPanelPyramid", .hand = Hand::Ui},
                         {.name = "RPanelPuzzle", .hand = Hand::Ui, .delay = kPuzzleHintDelay, .voice = "tg-65"},
                         {.name = "PyramidPart_0"},
                         {.name = "PyramidPart_1"},
                         {.name = "PyramidPart_2"},
                         {.name = "PyramidPart_3"},
                         {.name = "PyramidPart_4"},
                         {.name = "RPanelPuzzlePuzzle", .hand = Hand::Ui}}) {}

    // Kept for the puzzle: whether its hint still repeats, and which of its pieces are home.
    bool isRepeatTutPuzzle = true;
    std::array<int, 4> arrPuzzleItems{};

private:
    /// Only one hand at a time: every request, for either hand, takes the one over the interface away first.
    void OnRequest() override {
        if (objTutorialUI) objTutorialUI->SetActive(false);
    }
};

}  // namespace nursery::gameroom
