/*
 * Picks rows from a fixed table by a counter and a flag that live in the game record, so the
 * object itself never changes and its methods are const.
 */
#include "game/state/room/visit_rows.h"

#include "engine/core/random.h"
#include "game/state/record/progress.h"

namespace nursery {

int VisitRows::At(int column) const {
    const Row& row = Current();
    // Rows must not be empty. In {0, 3, 1, 4, 4}, column 2 gives 1, while 7 and -1 both give the
    // closing 4.
    return column >= 0 && column < std::ssize(row) ? row[static_cast<std::size_t>(column)] : row.back();
}

int VisitRows::Count(std::initializer_list<int> entries) const {
    const auto isListed = [entries](int entry) { return std::ranges::count(entries, entry) > 0; };
    return static_cast<int>(std::ranges::count_if(Current(), isListed));
}

void VisitRows::Advance() const {
    CountVisit();
    DrawOnceUsedUp();
}

void VisitRows::CountVisit() const {
    GameRecord& game = Progress::game();
    // Counts from the checked index: with two rows, a saved 9 is read as row 0 and becomes 1.
    if (!(game.*_isRandom)) game.*_counter = CurrentIndex() + 1;
}

void VisitRows::DrawOnceUsedUp() const {
    GameRecord& game = Progress::game();
    // With two rows, a counter of 2 sets the flag, which nothing here clears.
    if (game.*_counter >= std::ssize(_rows)) game.*_isRandom = true;
    if (game.*_isRandom) game.*_counter = static_cast<int>(Random::Index(_rows.size()));
}

int VisitRows::CurrentIndex() const {
    return IndexOrDefault(Progress::game().*_counter, _rows.size());
}

}  // namespace nursery
