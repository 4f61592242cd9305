#pragma once

#include "framework/core/utils/enum_names.h"

namespace nursery {

/// The game's scenes. A member's name is the scene's name: `EnumName(Scenes::Kitchen)`.
enum class Scenes {
    None = 0,  ///< The empty scene between two others, and any scene that is not listed here.
    MainMenu = 1,
    RateMeScene = 2,
    HomeADSBox = 4,
    NewAdsDemo = 5,
    Bedroom = 6,
    Diapers = 7,
    Kitchen = 8,
    GameRoom = 9,
    BathsRoom = 10,
    SelectionMenu = 11,     ///< The older task hub.
    NewSelectionMenu = 13,  ///< The house.
    AquariumCleaning = 14,
    AquariumDecor = 15,
    AquariumFeeding = 16,
};
NURSERY_ENUM_NAMES(Scenes, None, MainMenu, RateMeScene, HomeADSBox, NewAdsDemo, Bedroom, Diapers, Kitchen, GameRoom,
                   BathsRoom, SelectionMenu, NewSelectionMenu, AquariumCleaning, AquariumDecor, AquariumFeeding)

}  // namespace nursery
