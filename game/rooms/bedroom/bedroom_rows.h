#pragma once

#include "game/state/room/visit_rows.h"

namespace nursery::bedroom {

/// The places in the list of a night visit.
namespace night {
enum Entry { kLamp, kPacifier, kMobile, kMusicBox, kFinale };
}

/// The places in the list of a day visit.
namespace day {
enum Entry { kPacifier, kBlanket, kMobile, kMosquito, kLulling, kMusicBox, kLamp, kFinale };
}

const VisitRows& arrBedroomNightSequences();
const VisitRows& arrBedroomDaySequences();

}  // namespace nursery::bedroom
