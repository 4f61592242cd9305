/*
 * Holds the fixed table of step orders from which a bath takes its row, together with the record
 * fields that go with it.
 */
#include "game/rooms/bathroom/bathroom_rows.h"

namespace nursery::bathroom {

// Each number is a place in `_sequenceReadyMinigames`, so {kToys, kBody, kTowel, kTowel, kTowel}
// reads 0, 2, 4, 4, 4: toys, body, towel. Rows are filled up to five entries with kTowel, which
// therefore ends each of them. The first eight rows have two minigames, the next four have three
// and the last six have four. Any new row needs kBody or kHead, or the baby goes unwashed.
const VisitRows arrBathsRoomSequence{&GameRecord::BathsRoomMGCounter,
                                     &GameRecord::_isRandomForArrays_BathRoom,
                                     {
                                         {kToys, kBody, kTowel, kTowel, kTowel},
                                         {kPistol, kHead, kTowel, kTowel, kTowel},
                                         {kBody, kPistol, kTowel, kTowel, kTowel},
                                         {kHead, kPistol, kTowel, kTowel, kTowel},
                                         {kToys, kHead, kTowel, kTowel, kTowel},
                                         {kPistol, kBody, kTowel, kTowel, kTowel},
                                         {kHead, kToys, kTowel, kTowel, kTowel},
                                         {kHead, kBody, kTowel, kTowel, kTowel},
                                         {kToys, kBody, kHead, kTowel, kTowel},
                                         {kPistol, kBody, kHead, kTowel, kTowel},
                                         {kBody, kPistol, kHead, kTowel, kTowel},
                                         {kHead, kPistol, kBody, kTowel, kTowel},
                                         {kToys, kPistol, kBody, kHead, kTowel},
                                         {kPistol, kToys, kHead, kBody, kTowel},
                                         {kBody, kToys, kPistol, kHead, kTowel},
                                         {kToys, kPistol, kHead, kBody, kTowel},
                                         {kPistol, kToys, kBody, kHead, kTowel},
                                         {kBody, kToys, kHead, kPistol, kTowel},
                                     }};

}  // namespace nursery::bathroom
