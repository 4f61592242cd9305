#pragma once

#include <string>
#include <vector>

#include "tests/harness/older_rooms.h"

namespace nursery::kitchen {

/// Opens the bottle run of the campaign at its cookies, once the cloud asks for them.
void OpenAtTheCookies(Game& game, std::string_view baby);
/// Taps the first cookie of the open list `count` times, each once the one before has been eaten.
void EatCookies(Game& game, int count);

/// Plays the older kitchen by touch, as a child who follows the cloud: whatever the moment offers, it does.
class OlderKitchenPlayer {
public:
    explicit OlderKitchenPlayer(Game& game) : _game(game) {}

    /// Otherwise the fly lands, and the dummy has to be given.
    bool swatsFlies = true;
    /// Taps the left button that the cloud shows; free play has no cloud.
    bool followsCloud = true;

    void Act();
    void PlayUntil(const std::function<bool()>& condition, std::string_view what);
    /// Until the kitchen has been left.
    void PlayToEnd();

    /// What it has done, without repeats: "Bib", "Bottle", "Porridge", "Blender", "Сookies" (the left buttons),
    /// "shake", "spoon", "wipe", "fly", "dummy".
    const std::vector<std::string>& Played() const { return _played; }

    void Wipe();
    void FeedSpoonful();

private:
    bool TapIfTarget(std::string_view path);
    bool ChooseFromList();
    bool Shake();
    bool Swat();
    void Note(std::string activity);

    Game& _game;
    std::vector<std::string> _played;
};

}  // namespace nursery::kitchen
