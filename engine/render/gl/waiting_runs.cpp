#include "engine/render/gl/waiting_runs.h"

#include <algorithm>

namespace nursery::gl {

namespace {

bool Covers(const WaitingRuns::Run& run, const Rect& box) {
    return run.box.Overlaps(box) &&
           std::ranges::any_of(run.shapes, [&](const Rect& shape) { return shape.Overlaps(box); });
}

}  // namespace

bool GoesRound(const std::array<GpuVertex, 4>& corners, const Rect& box) {
    const auto isCorner = [&](const GpuVertex& corner) {
        const Vec2 p = corner.position;
        return (p.x == box.min.x || p.x == box.max.x) && (p.y == box.min.y || p.y == box.max.y);
    };
    const auto areOpposite = [](Vec2 p, Vec2 q) { return p.x != q.x && p.y != q.y; };
    const Vec2 a = corners[0].position, b = corners[1].position, c = corners[2].position, d = corners[3].position;
    return std::ranges::all_of(corners, isCorner) && areOpposite(a, c) && areOpposite(b, d) && b != a && b != c;
}

WaitingRuns::Run& WaitingRuns::Take(Texture* texture, bool isShrunk, const Rect& box) {
    Run& taking = RunFor(texture, isShrunk, box);
    const bool isLast = &taking == &_runs[_count - 1];
    taking.tookShapesBack |= !isLast;
    _isPreviousInLast = isLast;
    taking.isShrunk |= isShrunk;
    taking.box = taking.shapes.empty() ? box : taking.box.Union(box);
    taking.shapes.push_back(box);
    return taking;
}

WaitingRuns::Run& WaitingRuns::RunFor(Texture* texture, bool isShrunk, const Rect& box) {
    // A shape that follows another of its texture shares its run, and its halvings if either needs them, as it
    // always has; unless shapes went back to that run, which must keep the filter that their own size calls for.
    Run* last = _count > 0 ? &_runs[_count - 1] : nullptr;
    if (last && _isPreviousInLast && last->texture == texture && !last->tookShapesBack) return *last;
    // Further back, from the last run to one of the texture drawn as small, unless a run on the way covers part of
    // the box.
    const auto isLike = [&](const Run& run) { return run.texture == texture && run.isShrunk == isShrunk; };
    std::size_t run = _count;
    while (run > 0 && !isLike(_runs[run - 1]) && !Covers(_runs[run - 1], box)) --run;
    if (run > 0 && isLike(_runs[run - 1])) return _runs[run - 1];
    return Open(texture, isShrunk);
}

WaitingRuns::Run& WaitingRuns::Open(Texture* texture, bool isShrunk) {
    if (_count == _runs.size()) _runs.emplace_back();
    Run& run = _runs[_count++];
    run.texture = texture;
    run.isShrunk = isShrunk;
    run.tookShapesBack = false;
    run.vertices.clear();
    run.shapes.clear();
    return run;
}

}  // namespace nursery::gl
