#pragma once

#include <string>
#include <vector>

#include "tests/harness/game.h"

namespace nursery {

/// Plays the kitchen by touch, from whatever state it is in, doing what can be done at the moment.
class KitchenPlayer {
public:
    explicit KitchenPlayer(Game& game) : _game(game) {}

    /// Otherwise the fly is left to bite.
    bool swatsFlies = true;

    /// Does one thing, or waits a moment if there is nothing to do.
    void Act();
    void PlayUntil(const std::function<bool()>& condition, std::string_view what);
    /// Until the kitchen has been left.
    void PlayToEnd();

    /// What it has played so far, without repeats: "bib", "milk", "juice", "porridge", "spoon", "wipe", "cookies",
    /// "fly", "dummy".
    const std::vector<std::string>& Played() const { return _played; }

    void FeedSpoonful();
    void WipeFace(float seconds);

private:
    bool ChooseProduct();
    bool Tap(std::string_view path);
    bool Swat();
    void Note(std::string activity);
    Vec2 Mouth() const;

    Game& _game;
    std::vector<std::string> _played;
};

/// Plays the open kitchen to its end.
inline void PlayKitchen(Game& game) {
    KitchenPlayer(game).PlayToEnd();
}

}  // namespace nursery
