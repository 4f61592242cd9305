#pragma once

#include <iterator>
#include <string_view>

namespace nursery::gameroom::older {

/// The left buttons: each toy's, by its name, and the list of games.
namespace buttons {
inline constexpr char kRattle[] = "Rattle";
inline constexpr char kSharmanka[] = "Sharmanka";
inline constexpr char kClothes[] = "Clothes";
inline constexpr char kGiftBox[] = "Box";
inline constexpr char kGames[] = "All";
}  // namespace buttons

// The lists of the right panel, by the type of their buttons.
inline constexpr char kRattles[] = "1";
inline constexpr char kPictures[] = "2";
inline constexpr char kGames[] = "3";

// The baby's clips that the view asks after.
inline constexpr char kFail[] = "4_FailPlay";
inline constexpr char kRattleInterest[] = "4_BeanbagInterested";

/// Said as the rattle list opens.
inline constexpr char kRattleListVoice[] = "tg-13";

/// What one step of the script asks of the child.
struct Step {
    const char* voice;
    /// Said when the voice ends and no left button has been pressed; empty for none.
    const char* reminder;
    /// The left button to press.
    const char* button;
    /// The toy in the cloud, as a toy's end names it.
    const char* toy;
};

/// Steps 1 to 7, in the order they are played.
inline constexpr Step kSteps[]{
    {"tg-11", "tg-12", buttons::kRattle, "Rattle"},   {"tg-1", "tg-15", buttons::kSharmanka, "Sharmanka"},
    {"tg-96", "tg-97", buttons::kClothes, "Clothes"}, {"tg-14", "", buttons::kGames, "Tower"},
    {"tg-29", "tg-30", buttons::kGiftBox, "Box"},     {"tg-14", "", buttons::kGames, "Piramid"},
    {"tg-14", "", buttons::kGames, "Puzzle"},
};
/// The step after the last toy, which ends the visit.
inline constexpr int kLastStep = static_cast<int>(std::size(kSteps)) + 1;

/// One of these, then "tg-113", when the script is over outside a visit from the hub.
inline constexpr const char* kCheers[]{"tg-110", "tg-111", "tg-112"};
inline constexpr char kLastCheer[] = "tg-113";

/// A game of the list that "All" opens, in the order of its buttons: its toy, which names its button, what is said
/// of it as the list opens for its step, and its picture there and in the cloud.
struct ListedGame {
    std::string_view toy;
    const char* voice;
    const char* icon;
};
inline constexpr ListedGame kListedGames[]{
    {"Tower", "tg-87", "Tower"}, {"Piramid", "tg-60", "Pyramid"}, {"Puzzle", "tg-75", "Puzzle"}};

/// A stored step that the script does not have, which a bad record could hold, starts it again.
inline int ResumedStep(int saved) {
    return saved < 0 || saved >= kLastStep ? 0 : saved;
}

}  // namespace nursery::gameroom::older
