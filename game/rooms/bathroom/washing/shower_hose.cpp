#include "game/rooms/bathroom/washing/shower_hose.h"

#include "engine/render/line_renderer.h"

namespace nursery::bathroom {
namespace {

constexpr int kSegments = 24;
/// The pull on the hose where it leaves the tap and the handle.
constexpr Vec2 kTapSlack{0, -1.8f};
constexpr Vec2 kHandleSlack{0, -3.6f};

}  // namespace

void ShowerHose::LateUpdate() {
    const Vec2 tap = transform().Position();
    const Vec2 handle = handleEnd->Position();
    std::vector<Vec2>& points = Get<LineRenderer>().points;
    points.clear();
    for (int i = 0; i <= kSegments; ++i) {
        const float t = static_cast<float>(i) / kSegments;
        const float u = 1 - t;
        points.push_back(u * u * u * tap + 3 * u * u * t * (tap + kTapSlack) + 3 * u * t * t * (handle + kHandleSlack) +
                         t * t * t * handle);
    }
}

}  // namespace nursery::bathroom
