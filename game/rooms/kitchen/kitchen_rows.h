#pragma once

#include "game/state/room/visit_rows.h"

namespace nursery::kitchen {

/// The places in each run's list of minigames.
namespace bottle_run {
enum Entry { Bib, Bottle, Fly, Cookies, Finale };
}
namespace porridge_run {
enum Entry { Bib, Porridge, Juice, Fly, Cookies, Finale };
}

const VisitRows& arrBottleSequence();
const VisitRows& arrPorridgeSequences();

}  // namespace nursery::kitchen
