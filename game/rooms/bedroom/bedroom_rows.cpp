/*
 * Holds the orders in which a visit's minigames are played, one table for the night and one for
 * the day. Each number is an index, and each table names the `GameRecord` fields that go with it,
 * so the two keep their places apart. The tables are built on the first call, and every caller
 * gets a reference to the same one.
 */
#include "game/rooms/bedroom/bedroom_rows.h"

namespace nursery::bedroom {

const VisitRows& arrBedroomNightSequences() {
    // Every row is five long, begins with 0 and ends with 4. Where fewer come before it, the 4 is
    // repeated to fill the row: {0, 1, 2, 4, 4} has three minigames and then the last one. The
    // first eight rows have three, the other six have four.
    static const VisitRows rows{&GameRecord::BedroomMGCounter_Night,
                                &GameRecord::_isRandomForArrays_Night,
                                {{0, 1, 2, 4, 4},
                                 {0, 1, 3, 4, 4},
                                 {0, 3, 2, 4, 4},
                                 {0, 2, 1, 4, 4},
                                 {0, 3, 2, 4, 4},
                                 {0, 1, 2, 4, 4},
                                 {0, 3, 1, 4, 4},
                                 {0, 3, 2, 4, 4},
                                 {0, 2, 3, 1, 4},
                                 {0, 3, 2, 1, 4},
                                 {0, 1, 2, 3, 4},
                                 {0, 2, 1, 3, 4},
                                 {0, 3, 1, 2, 4},
                                 {0, 1, 3, 2, 4}}};
    return rows;
}

const VisitRows& arrBedroomDaySequences() {
    // Every row is eight long, with 6 just before the first 7 and further 7s as filling. The rows
    // grow from three entries before the 7 to seven in the last two. No number but 7 comes twice
    // in a row, and a new row should keep to this.
    static const VisitRows rows{&GameRecord::BedroomMGCounter_Day,
                                &GameRecord::_isRandomForArrays_Day,
                                {{0, 1, 6, 7, 7, 7, 7, 7},
                                 {2, 3, 6, 7, 7, 7, 7, 7},
                                 {4, 5, 6, 7, 7, 7, 7, 7},
                                 {3, 4, 6, 7, 7, 7, 7, 7},
                                 {1, 2, 3, 6, 7, 7, 7, 7},
                                 {0, 3, 4, 6, 7, 7, 7, 7},
                                 {4, 2, 5, 6, 7, 7, 7, 7},
                                 {3, 1, 0, 6, 7, 7, 7, 7},
                                 {2, 3, 4, 1, 6, 7, 7, 7},
                                 {5, 4, 2, 3, 6, 7, 7, 7},
                                 {0, 2, 1, 4, 6, 7, 7, 7},
                                 {4, 0, 3, 1, 6, 7, 7, 7},
                                 {5, 4, 2, 1, 6, 7, 7, 7},
                                 {2, 0, 3, 4, 1, 6, 7, 7},
                                 {0, 2, 1, 3, 5, 4, 6, 7},
                                 {0, 1, 2, 3, 4, 5, 6, 7}}};
    return rows;
}

}  // namespace nursery::bedroom
