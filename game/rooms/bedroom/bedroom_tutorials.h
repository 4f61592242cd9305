/*
 * Numbers the bedroom's hints and names those that the room's own tutorials show. Minigames offer
 * and hide a tutorial by name but cancel a hint by number, so both must mean the same entry.
 */
#pragma once

#include "game/state/hints/hints.h"
#include "game/state/hints/room_tutorials.h"

namespace nursery::bedroom {

/// The numbers of the bedroom's hints. The first seven are those of `BedroomTutorials`.
enum HintId {
    kLampHint = 0,
    kBlanketSwipeHint = 1,
    kBlanketButtonHint = 3,
    kMobileButtonHint = 4,
    kCradleHint = 6,
    kBlanketPanelHint = 25,
    kPacifierPanelHint = 26,
    kMobileHint = 29,
    kMusicBoxHint = 33,
    kMobileTopHint = 44,
    kMobileToyHint = 48,
};

// A name's place in the list is its number: "BtnTopBedcover" stands at 3, which is
// `kBlanketButtonHint`. An entry put in the middle would shift the later ones.
class BedroomTutorials final : public RoomTutorials<BedroomTutorials> {
public:
    BedroomTutorials()
        : RoomTutorials({{.name = "LightSwitch"},
                         {.name = "BlanketRemoving", .hand = Hand::Swipe},
                         {.name = "BtnTopNipple", .hand = Hand::Ui},
                         {.name = "BtnTopBedcover", .hand = Hand::Ui},
                         {.name = "BtnTopMobil", .hand = Hand::Ui},
                         {.name = "BtnTopSharmanka", .hand = Hand::Ui},
                         {.name = "Bed"}}) {}
};

}  // namespace nursery::bedroom
