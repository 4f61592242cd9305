/*
 * Holds the two tables that decide which minigames a visit plays and in what order. Each is built
 * on its function's first call and shared by later callers, along with the record fields for its
 * counter and random flag. KitchenController counts entries of a row to share out the satiety and
 * to tell when the finale has come, so both rely on the shape of the rows.
 */
#include "game/rooms/kitchen/kitchen_rows.h"

namespace nursery::kitchen {

const VisitRows& arrBottleSequence() {
    using enum bottle_run::Entry;
    // Each row opens with Bib, lists its minigames without a gap and is padded with Finale to five
    // entries. The first four rows have two minigames in between, the other eight have three.
    // Cookies with Fly is one feeding entry, whose share is 103 percent; Bottle, Cookies and Fly
    // hold two, at 51 each.
    static const VisitRows rows{&GameRecord::KitchenMGCounter_Bottle,
                                &GameRecord::_isRandomForArrays_Bottle,
                                {
                                    {Bib, Bottle, Fly, Finale, Finale},
                                    {Bib, Cookies, Bottle, Finale, Finale},
                                    {Bib, Fly, Bottle, Finale, Finale},
                                    {Bib, Cookies, Fly, Finale, Finale},
                                    {Bib, Bottle, Cookies, Fly, Finale},
                                    {Bib, Fly, Bottle, Cookies, Finale},
                                    {Bib, Cookies, Fly, Bottle, Finale},
                                    {Bib, Bottle, Fly, Cookies, Finale},
                                    {Bib, Fly, Bottle, Cookies, Finale},
                                    {Bib, Cookies, Fly, Bottle, Finale},
                                    {Bib, Cookies, Bottle, Fly, Finale},
                                    {Bib, Bottle, Fly, Cookies, Finale},
                                }};
    return rows;
}

const VisitRows& arrPorridgeSequences() {
    using enum porridge_run::Entry;
    // Padded to six entries, with two minigames in the first four rows, three in the next six and
    // four in the last six. A row needs Porridge, Juice or Cookies for its feeding count to be
    // above 0: Fly with Juice gives the juice all 100 percent, while Porridge, Juice and Cookies
    // get 33 each.
    static const VisitRows rows{&GameRecord::KitchenMGCounter_Porridge,
                                &GameRecord::_isRandomForArrays_Porrige,
                                {
                                    {Bib, Juice, Porridge, Finale, Finale, Finale},
                                    {Bib, Cookies, Porridge, Finale, Finale, Finale},
                                    {Bib, Porridge, Cookies, Finale, Finale, Finale},
                                    {Bib, Fly, Juice, Finale, Finale, Finale},
                                    {Bib, Porridge, Juice, Cookies, Finale, Finale},
                                    {Bib, Juice, Fly, Porridge, Finale, Finale},
                                    {Bib, Cookies, Porridge, Juice, Finale, Finale},
                                    {Bib, Porridge, Cookies, Fly, Finale, Finale},
                                    {Bib, Cookies, Juice, Porridge, Finale, Finale},
                                    {Bib, Fly, Porridge, Cookies, Finale, Finale},
                                    {Bib, Juice, Cookies, Fly, Porridge, Finale},
                                    {Bib, Porridge, Fly, Juice, Cookies, Finale},
                                    {Bib, Juice, Cookies, Fly, Porridge, Finale},
                                    {Bib, Fly, Porridge, Cookies, Juice, Finale},
                                    {Bib, Cookies, Juice, Porridge, Fly, Finale},
                                    {Bib, Porridge, Juice, Fly, Cookies, Finale},
                                }};
    return rows;
}

}  // namespace nursery::kitchen
