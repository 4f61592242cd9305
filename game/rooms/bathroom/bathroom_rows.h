#pragma once

#include "game/state/room/visit_rows.h"

namespace nursery::bathroom {

/// The entries of the table, in the order of the controller's `_sequenceReadyMinigames`.
enum BathStep { kToys, kPistol, kBody, kHead, kTowel };

/// The eighteen baths. Every one of them washes the baby.
extern const VisitRows arrBathsRoomSequence;

}  // namespace nursery::bathroom
