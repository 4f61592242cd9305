#pragma once

#include <string>
#include <vector>

#include "tests/harness/game.h"

namespace nursery {

/// Plays the game room by touch, from whatever state it is in, doing what can be done at the moment.
class GameRoomPlayer {
public:
    explicit GameRoomPlayer(Game& game) : _game(game) {}

    /// Does one thing, or waits a moment if there is nothing to do.
    void Act();
    void PlayUntil(const std::function<bool()>& condition, std::string_view what);
    /// Until the game room has been left.
    void PlayToEnd();

    /// What it has played so far, without repeats: "rattle", "crank", "dress", and what `AnswerToy` notes.
    const std::vector<std::string>& Played() const { return _played; }

    /// Notes an activity, unless it is the one noted last.
    void Note(std::string activity);

    /// So that the whole table sees the tower and the gift box both won and lost, the child lets them go wrong in
    /// some rows: it drops the tower's blocks askew in rows 13 and 15, and leaves the gifts alone in odd rows.
    static bool LetsTowerFall(int row) { return row == 13 || row == 15; }
    static bool LetsGiftsFly(int row) { return row % 2 == 1; }

private:
    bool Answer(const probe::Target& target);
    /// The answers for the toys: the tower, the gift box, the pyramid and the puzzle.
    bool AnswerToy(const probe::Target& target);
    bool PickToy(const probe::Target& target);
    bool DropBlock();
    bool StackRing(const probe::Target& target);
    bool PlacePiece(const probe::Target& target);
    bool Tap(const probe::Target& target, std::string activity);

    Game& _game;
    std::vector<std::string> _played;
};

/// How far down its window the wardrobe's open shelf reaches, in shares of the window's height from its top: above 1
/// when it scrolls. Fails the test if a product stands beside the window rather than in it.
float ShelfReach(const Game& game);

/// Plays the open game room to its end.
inline void PlayGameRoom(Game& game) {
    GameRoomPlayer(game).PlayToEnd();
}

}  // namespace nursery
