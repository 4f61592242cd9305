#pragma once

#include "game/state/record/babyes.h"

namespace nursery::diapers {

/// Whether the baby has come from the bath, to be dried and not changed.
bool IsAfterBath();

/// Books the visit as a diaper change or a bath, by the baby's task history. Does nothing for what is no baby.
void ReportTask(Babyes baby);

/// The end of a visit from the house: confetti, and back there.
void CelebrateAndLeave();

/// The end of a visit in the scripted campaign: voice, cloud and top panel all point to the next room.
void PointToNextRoom();

}  // namespace nursery::diapers
