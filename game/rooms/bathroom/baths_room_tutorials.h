#pragma once

#include "game/state/hints/hints.h"
#include "game/state/hints/room_tutorials.h"

namespace nursery::bathroom {

/// The numbers of the bath's hints. Those below 8 are places in the list of `BathsRoomTutorials`.
enum BathHint {
    kTowelButtonHint = 2,
    kShampooButtonHint = 4,
    kPistolPanelHint = 6,
    kToyPanelHint = 7,
    kBottleHint = 27,
    kRubHint = 30,
    kSpongeHint = 32,
    kShowerHint = 46,
    /// Beyond the numbers that other hints cancel.
    kPistolHint = 53,
};

/// The one hand that points at the start buttons and into the panels.
class BathsRoomTutorials final : public RoomTutorials<BathsRoomTutorials> {
public:
    BathsRoomTutorials()
        : RoomTutorials({{"BtnTopAll", Hand::Ui},
                         {"BtnTopBodyWash", Hand::Ui},
                         {"BtnTopTowel", Hand::Ui},
                         {"BtnTopShower", Hand::Ui},
                         {"BtnTopShampoo", Hand::Ui},
                         {"RPanelDuck", Hand::Ui},
                         {"RPanelPistol", Hand::Ui},
                         {"RPanelDuckDuck", Hand::Ui}}) {}
};

}  // namespace nursery::bathroom
