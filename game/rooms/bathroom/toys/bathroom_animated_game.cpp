/*
 * Turns each entry of the bath toy data into a toy with its icon, clips and sounds. Sprite and
 * clip names are built from the entry's name, so the data, the sheets and the clips have to agree
 * on it.
 */
#include "game/rooms/bathroom/toys/bathroom_animated_game.h"

#include "engine/content/content.h"

namespace nursery::bathroom {
namespace {

BathroomAnimatedGame ReadToy(const DataValue& data) {
    const std::string name(data["name"].AsText());
    const std::string clip = "6_" + name;

    BathroomAnimatedGame toy;
    toy._animatedGameIcon = Content::GetSprite("sheets/bath/" + name);
    toy._thorowToyAnimationsNames = {clip + "Throw", "6_Idle"};
    // A toy named "Duck" would get "6_Duck", "6_DuckGame" twice, "6_DuckThrow" and then the shared
    // "6_Idle".
    toy._gameAnimation._gameAnimationNames = {clip, clip + "Game", clip + "Game", clip + "Throw", "6_Idle"};
    // Both lists grow together, so a sound and its delay have the same index.
    for (const DataValue& sound : data["sounds"]) {
        toy._gameAnimation._gameSoundsNames.emplace_back(sound["name"].AsText());
        toy._gameAnimation._gameSoundDelays.push_back(sound["delay"].AsFloat());
    }
    return toy;
}

}  // namespace

std::vector<BathroomAnimatedGame> BathroomAnimatedGame::LoadAll() {
    std::vector<BathroomAnimatedGame> toys;
    for (const DataValue& data : Content::GetData("data/bath_toys")) toys.push_back(ReadToy(data));
    return toys;
}

}  // namespace nursery::bathroom
