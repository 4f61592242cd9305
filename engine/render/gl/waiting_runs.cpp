#include "engine/render/gl/waiting_runs.h"

#include <algorithm>

namespace nursery::gl {

namespace {

bool Covers(const WaitingRuns::Run& run, const Rect& box) {
    return run.box.Overlaps(box) &&
           std::ranges::any_of(run.shapes, [&](const Rect& shape) { return shape.Overlaps(box); });
}

}  // namespace

WaitingRuns::Run& WaitingRuns::Take(Texture* texture, bool isShrunk, const Rect& box) {
    const auto isLike = [&](const Run& run) { return run.texture == texture && run.isShrunk == isShrunk; };
    // From the last run back to one like it, unless a run on the way covers part of the box.
    std::size_t run = _count;
    while (run > 0 && !isLike(_runs[run - 1]) && !Covers(_runs[run - 1], box)) --run;
    const bool joins = run > 0 && isLike(_runs[run - 1]);
    Run& taking = joins ? _runs[run - 1] : Open(texture, isShrunk);
    taking.box = joins ? taking.box.Union(box) : box;
    taking.shapes.push_back(box);
    return taking;
}

WaitingRuns::Run& WaitingRuns::Open(Texture* texture, bool isShrunk) {
    if (_count == _runs.size()) _runs.emplace_back();
    Run& run = _runs[_count++];
    run.texture = texture;
    run.isShrunk = isShrunk;
    run.vertices.clear();
    run.shapes.clear();
    return run;
}

}  // namespace nursery::gl
