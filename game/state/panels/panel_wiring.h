#pragma once

#include <string>

#include "engine/ui/controls/slider.h"
#include "game/state/panels/indicator_panel.h"
#include "game/state/panels/item_selection_panel.h"
#include "game/state/panels/item_tray.h"

namespace nursery {

// Finished pieces of a room's interface. `canvas` is an overlay or a camera canvas, or a rectangle that fills one.
// Later pieces are drawn over earlier ones.

struct ItemPanelOptions {
    /// `None` for a panel of minigames, which is not nudged when it opens.
    GameProductType productType = GameProductType::None;
    /// A tick on a rope, "NAME/Close/Rope/Tick", which closes the panel once it has been let down.
    bool hasCloseButton = false;
    /// Whether the chosen item is dimmed and cannot be chosen twice in a row.
    bool locksChoice = true;
    /// For a panel that is never slid: it is in view from the start.
    bool isInPlace = false;
    ScreenEdge edge = ScreenEdge::Right;
    int columns = 1;
};

/// A sliding, scrolling panel, out of sight and not yet initialized. Icons of any size are fitted to their buttons.
///
///     game._bibsSelectionPanel = AddItemPanel(canvas, "Bibs", {.productType = Bib, .hasCloseButton = true});
ItemSelectionPanel& AddItemPanel(SceneObject& canvas, std::string name, const ItemPanelOptions& options = {});

/// Makes a child of a tray's viewport a panel that is only a column, for a tray that shows one of several.
ItemSelectionPanel& FillColumnPanel(SceneObject& column, GameProductType productType);

/// Where a hand taps the first button of that row, while the tray is not scrolled.
SceneObject& AddItemPoint(SceneObject& tray, int row);

/// An inactive hand that taps the tray's first button. `tray` is the object of an `AddItemPanel` or `AddItemTray`.
SceneObject& AddItemHand(SceneObject& tray);

/// Makes an object on a canvas a hand that taps its origin.
void FillTappingHand(SceneObject& hand);

/// The upright green bar under the home button. Its star jumps when it becomes full.
Slider& AddProgressBar(SceneObject& canvas, std::string name = "Progress");

/// A smaller, blue bar across the top, for the progress of one activity.
Slider& AddStepBar(SceneObject& canvas, std::string name = "StepProgress");

/// The bedroom's bar, in the place of the progress bar: from sun to moon by day, and from moon to sun by night.
IndicatorPanel& AddIndicator(SceneObject& canvas);

/// "Home", at the top left. The caller says what it does.
Button& AddHomeButton(SceneObject& canvas);

}  // namespace nursery
