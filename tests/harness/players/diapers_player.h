#pragma once

#include "tests/harness/game.h"

namespace nursery {

/// Does the next thing that the changing table offers, or waits a moment if there is nothing.
void PlayDiapersStep(Game& game);

/// Plays the open changing table from wherever it has got to, drying included, until the last tab is closed.
void FinishDiaper(Game& game);

/// The same, and then waits until the table has been left for the house.
void PlayDiapers(Game& game);

/// With the napkin in the hand: one stroke onto the smudge and off it again.
void StrokeSmudge(Game& game);

}  // namespace nursery
