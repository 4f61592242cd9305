#pragma once

#include "game/state/hints/room_tutorials.h"

namespace nursery::kitchen {

/// The numbers of the kitchen's hints. The first eight are those of `KitchenTutorials`.
enum HintId {
    kSpoonHint = 5,
    kPlateHint = 6,
    kNapkinHint = 7,
    kBibHint = 28,
    kFirstCookieHint = 31,
    kShakeHint = 50,
    kProductHint = 51,
};

/// The letter after "BtnTop" is a Cyrillic one.
inline constexpr char kCookiesButtonHint[] = "BtnTopСookies";

class KitchenTutorials final : public RoomTutorials<KitchenTutorials> {
public:
    KitchenTutorials()
        : RoomTutorials({{.name = "BtnTopBibs", .hand = Hand::Ui},
                         {.name = "BtnTopBottle", .hand = Hand::Ui},
                         {.name = "BtnTopPorridge", .hand = Hand::Ui},
                         {.name = kCookiesButtonHint, .hand = Hand::Ui},
                         {.name = "BtnTopBlender", .hand = Hand::Ui},
                         {.name = "Spoon"},
                         {.name = "Plate"},
                         {.name = "Napkin"}}) {}
};

}  // namespace nursery::kitchen
