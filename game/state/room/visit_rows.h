#pragma once

#include <initializer_list>
#include <vector>

#include "game/state/record/game_record.h"

namespace nursery {

/// A room's table of visits, with its place in the save record. Each row lists one visit's minigames by their index
/// and is padded with the closing one. Rows are played in turn until all have been, and drawn at random after that.
/// A saved row that the table does not have counts as row 0.
///
///     const VisitRows kBottleRows{&GameRecord::KitchenMGCounter_Bottle, &GameRecord::_isRandomForArrays_Bottle,
///                                 {{0, 1, 2, 4, 4}, {0, 3, 1, 4, 4}}};
class VisitRows {
public:
    using Row = std::vector<int>;

    VisitRows(int GameRecord::*counter, bool GameRecord::*isRandom, std::vector<Row> rows)
        : _counter(counter), _isRandom(isRandom), _rows(std::move(rows)) {}

    const std::vector<Row>& All() const { return _rows; }
    const Row& Current() const { return _rows[static_cast<std::size_t>(CurrentIndex())]; }
    /// The current row's entry. Past the row's end it is the closing one.
    int At(int column) const;
    /// How many entries of the current row are among those.
    int Count(std::initializer_list<int> entries) const;

    /// Chooses the next visit's row: `CountVisit`, then `DrawOnceUsedUp`.
    void Advance() const;
    /// Steps to the next row, or past the last, unless rows are drawn by now.
    void CountVisit() const;
    /// Draws a row if the counter is past the last one, or ever was.
    void DrawOnceUsedUp() const;

private:
    int CurrentIndex() const;

    int GameRecord::*_counter;
    bool GameRecord::*_isRandom;
    std::vector<Row> _rows;
};

}  // namespace nursery
