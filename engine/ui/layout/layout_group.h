#pragma once

#include <vector>

#include "engine/render/listed.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_anchor.h"

namespace nursery {

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static Padding All(float margin) { return {margin, margin, margin, margin}; }
};

/// Places the active rectangles directly below its object, in sibling order. It does so at the end of a frame's updates
/// in which their cells have changed, and otherwise leaves them alone, so they can be tweened and dragged.
class LayoutGroup : public UiComponent, public Listed<LayoutGroup> {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    /// The size that holds all the children and the padding.
    Vec2 PreferredSize();
    /// Answers whether it had anything to move.
    bool Arrange();

protected:
    struct Cell {
        Ref<RectTransform> child;
        Rect rect;

        bool operator==(const Cell&) const = default;
    };

    /// Gives each cell its rectangle, counted from the top left of the block with y down. They come with the size of
    /// their child. `room` is the size within the padding.
    virtual void PlaceCells(std::vector<Cell>& cells, Vec2 room) const = 0;

    void OnEnable() override;

private:
    Vec2 Margins() const { return {padding.left + padding.right, padding.top + padding.bottom}; }
    Vec2 Measure();

    std::vector<Cell> _cells;
    std::vector<Cell> _applied;
};

/// A row or a column.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    /// Share the whole rectangle equally among the children, instead of leaving them their sizes.
    bool stretchChildren = false;

protected:
    explicit LinearLayoutGroup(int axis) : _axis(axis) {}

private:
    void PlaceCells(std::vector<Cell>& cells, Vec2 room) const override;

    int _axis;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

/// Rows of equal cells, which the children are sized to.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// 0 for as many as fit.
    int columns = 0;

private:
    void PlaceCells(std::vector<Cell>& cells, Vec2 room) const override;
};

}  // namespace nursery
