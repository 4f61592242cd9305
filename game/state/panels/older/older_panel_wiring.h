#pragma once

#include <string>
#include <vector>

#include "game/state/clouds/cloud_picture.h"
#include "game/state/panels/older/left_panel.h"
#include "game/state/panels/older/right_panel.h"
#include "game/state/panels/older/top_panel.h"
#include "game/state/record/game_enums.h"

namespace nursery {

// Finished panels for the wiring of an older room. `canvas` is an overlay or a camera canvas, or a rectangle that
// fills one.

/// "LeftPanel", under the home button, with up to five buttons: "LeftPanel/Bib". It takes the progress bar's place,
/// so any gauge that is there already is moved aside.
LeftPanel& AddLeftPanel(SceneObject& canvas, const std::vector<NamedPicture>& activities);

struct RightPanelCategory {
    /// What the view opens it by.
    std::string content;
    /// What a choice is reported as.
    std::string type;
    /// `None` for items that are not goods.
    GameProductType goods = GameProductType::None;
    std::vector<Sprite> icons;
};

/// "RightPanel", closed, with "RightPanel/Tab", "RightPanel/Tick" and items such as "Bedcover/1". Set its `view`.
RightPanel& AddRightPanel(SceneObject& canvas, const std::vector<RightPanelCategory>& categories);

/// Adds a round button with its goods button, if `goods` is a group, to a tray's column. Item 0 is named "1".
Button& AddGoodsButton(SceneObject& column, GameProductType goods, int item, Sprite icon);

/// "HomeRooms", with its buttons "1" to "5".
TopPanel& AddTopPanel(SceneObject& canvas);

}  // namespace nursery
