#pragma once

#include <string>

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"

namespace nursery {

enum class ScreenEdge { Left, Right };

/// The rounded board at the edge of the screen on which item buttons scroll. It shrinks to a short list. Of a long
/// one it shows half a button at its end, and an arrow bobs wherever there are more.
class ItemTray final : public UiComponent {
public:
    /// The side of the square that each button has to itself.
    static constexpr float kCell = 172;

    // Set by `AddItemTray`.
    /// Its content is the column on show, and may be swapped.
    Ref<ScrollView> scroll;
    Ref<RectTransform> moreAbove;
    Ref<RectTransform> moreBelow;

    /// The parent of the columns.
    SceneObject& Viewport() const { return scroll->object(); }

private:
    void LateUpdate() override;
    void FitHeight();
    float ContentHeight() const;
    void ShowArrows() const;
};

/// An empty tray, in view, `columns` buttons wide. Its pivot is the middle of its top.
ItemTray& AddItemTray(SceneObject& canvas, std::string name, ScreenEdge edge = ScreenEdge::Right, int columns = 1);

/// Makes a child of a tray's viewport a column that lays out the buttons put into it and grows with them.
RectTransform& FillTrayColumn(SceneObject& column);

/// Makes an object a round button for a column. Its children are the image "Icon", which fits any sprite into the
/// plate, and the inactive "Chosen", "Lock" and "Coin".
Button& FillPlateButton(SceneObject& button, Sprite icon = {});

}  // namespace nursery
