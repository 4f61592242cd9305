#pragma once

#include <string>
#include <vector>

#include "tests/harness/game.h"

namespace nursery {

/// Plays the bath by touch, from whatever state it is in, doing what can be done at the moment.
class BathroomPlayer {
public:
    explicit BathroomPlayer(Game& game) : _game(game) {}

    /// Does one thing, or waits a moment if there is nothing to do.
    void Act();
    void PlayUntil(const std::function<bool()>& condition, std::string_view what);
    /// Until the bathroom has been left, which leads to the diaper table.
    void PlayToEnd();

    /// What it has played so far, in order: "toys", "pistol", "body", "head", "shower".
    const std::vector<std::string>& Played() const { return _played; }

    /// Slides the held sponge from patch to patch while it lasts, but over no more than that many.
    void Soap(int patches);
    /// Holds the shower over the foam until all is gone.
    void Rinse();

private:
    bool PlayWithToys();
    bool PlayWithPistol();
    bool Wash();
    bool Tap(std::string_view name);
    void Note(std::string activity);

    Game& _game;
    std::vector<std::string> _played;
    /// When the toy that it picked will have been played with.
    double _endOfToy = 0;
};

/// Plays the open bathroom to its end.
inline void PlayBathroom(Game& game) {
    BathroomPlayer(game).PlayToEnd();
}

}  // namespace nursery
