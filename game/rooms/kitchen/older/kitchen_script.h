#pragma once

#include <string>
#include <vector>

#include "game/state/panels/older/right_panel.h"
#include "game/state/record/game_enums.h"

namespace nursery::kitchen {

// The left buttons and the lists of the right panel that the script names.
inline constexpr char kBib[] = "Bib";
inline constexpr char kBibs[] = "1";
inline constexpr const char* kCookies = RightPanel::kCookies;

/// What one step of a campaign run asks of the child.
enum class RowKind {
    Bib,       ///< Put on a bib, from the list that its button opens.
    Prompt,    ///< Press the left button that the voice and the cloud name.
    Mosquito,  ///< Swat the insect, or give the dummy it brings.
    Finish,    ///< The meal is over.
};

struct Row {
    RowKind kind;
    const char* voice = nullptr;
    /// Said when the voice ends and no left button has been pressed.
    const char* reminder = nullptr;
    /// Of the left panel, and of the cloud.
    const char* button = nullptr;
};

/// One of the two campaign meals, from the bib to the end.
struct Run {
    std::vector<Row> rows;
    TasksNames task;
    /// Said when the meal is over, on the way to the next room.
    std::vector<std::string> finishVoices;
};

/// The bottle run, or the porridge run.
const Run& RunOf(bool isBottleRun);

}  // namespace nursery::kitchen
