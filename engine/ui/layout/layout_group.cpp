/*
 * Arranging runs in three steps: `Measure` collects the children, the subclass places their cells
 * with y down, and `Arrange` aligns the block and turns it to y up. The result is compared with
 * the last one applied, and the children are touched only if it differs. `PreferredSize` shares
 * the measuring but leaves the applied cells alone.
 */
#include "engine/ui/layout/layout_group.h"

namespace nursery {

void LayoutGroup::OnEnable() {
    // With nothing remembered, the next `Arrange` places the children again even if their cells
    // are as before.
    _applied.clear();
}

Vec2 LayoutGroup::Measure() {
    _cells.clear();
    for (int i = 0; i < object().ChildCount(); ++i) {
        auto* child = object().Child(i).Find<RectTransform>();
        if (child && child->object().IsActiveSelf()) _cells.push_back({child, {Vec2(0), child->Size()}});
    }
    // `LinearLayoutGroup` divides by the number of cells, so none may get that far.
    if (_cells.empty()) return Vec2(0);
    PlaceCells(_cells, rect().Size() - Margins());
    Vec2 block(0);
    for (const Cell& cell : _cells) block = glm::max(block, cell.rect.max);
    return block;
}

Vec2 LayoutGroup::PreferredSize() {
    return Measure() + Margins();
}

bool LayoutGroup::Arrange() {
    const Rect own = rect().LocalRect();
    const Vec2 spare = (own.Size() - Margins() - Measure()) * SpareRoomBefore(childAlignment);
    const Vec2 topLeft(own.min.x + padding.left + spare.x, own.max.y - padding.top - spare.y);
    for (Cell& cell : _cells) {
        const Rect down = cell.rect;
        cell.rect = {topLeft + Vec2(down.min.x, -down.max.y), topLeft + Vec2(down.max.x, -down.min.y)};
    }
    if (_cells == _applied) return false;
    _applied = _cells;
    for (const Cell& cell : _cells) cell.child->Cover(cell.rect);
    return true;
}

void LinearLayoutGroup::PlaceCells(std::vector<Cell>& cells, Vec2 room) const {
    const int across = 1 - _axis;
    const auto count = static_cast<float>(cells.size());
    Vec2 share = room;
    // Three children in 320 with a spacing of 10 get (320 - 20) / 3 = 100 each.
    share[_axis] = (room[_axis] - spacing * (count - 1)) / count;
    float breadth = 0;
    for (Cell& cell : cells) {
        if (stretchChildren) cell.rect.max = glm::max(share, 0.0f);
        // The widest cell must be known before any can be aligned across the row or column.
        breadth = std::max(breadth, cell.rect.max[across]);
    }
    Vec2 corner(0);
    for (Cell& cell : cells) {
        const Vec2 size = cell.rect.Size();
        corner[across] = (breadth - size[across]) * SpareRoomBefore(childAlignment)[across];
        cell.rect = {corner, corner + size};
        corner[_axis] += size[_axis] + spacing;
    }
}

void GridLayoutGroup::PlaceCells(std::vector<Cell>& cells, Vec2 room) const {
    const Vec2 pitch = cellSize + spacing;
    // The last cell needs no spacing after it, so one is added to the room: cells of 100 spaced by
    // 10 fit three times into 320, as 330 / 110.
    const int fitting = static_cast<int>((room.x + spacing.x) / std::max(pitch.x, 1.0f));
    const int perRow = columns > 0 ? columns : std::max(fitting, 1);
    int index = 0;
    for (Cell& cell : cells) {
        const Vec2 corner = Vec2(IVec2(index % perRow, index / perRow)) * pitch;
        cell.rect = {corner, corner + cellSize};
        ++index;
    }
}

}  // namespace nursery
