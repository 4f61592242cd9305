#pragma once

#include <string>
#include <vector>

#include "tests/harness/game.h"

namespace nursery {

/// Plays the bedroom by touch, from whatever state it is in, doing what can be done at the moment.
class BedroomPlayer {
public:
    explicit BedroomPlayer(Game& game) : _game(game) {}

    /// Otherwise the mosquito is left to bite.
    bool swatsMosquito = true;

    /// Does one thing, or waits a moment if there is nothing to do.
    void Act();
    void PlayUntil(const std::function<bool()>& condition, std::string_view what);
    /// Until the bedroom has been left.
    void PlayToEnd();

    /// What it has played so far, in order: "lamp", "uncover", "cover", "pacifier", "build", "spin", "mosquito",
    /// "rock", "crank".
    const std::vector<std::string>& Played() const { return _played; }

private:
    bool Answer(const probe::Target& target);
    bool Tap(const probe::Target& target, std::string activity);
    bool HasTop() const;
    void Note(std::string activity);

    Game& _game;
    std::vector<std::string> _played;
};

/// Plays the open bedroom to its end.
inline void PlayBedroom(Game& game) {
    BedroomPlayer(game).PlayToEnd();
}

}  // namespace nursery
