#include "game/rooms/gameroom/gift_box/points_to_fly.h"

#include <algorithm>

#include "engine/core/random.h"

namespace nursery::gameroom {

Ref<Transform> PointsToFly::Deal(const std::vector<Ref<Transform>>& points, std::vector<Ref<Transform>>& dealt,
                                 int& counter) {
    // The last point is never dealt. Drawing at random until a fresh point comes up would never end with fewer than
    // two points, or once only repeats are left, so the draw is among the fresh ones.
    const int count = static_cast<int>(points.size());
    std::vector<Ref<Transform>> fresh;
    for (int i = 0; i < count - 1; ++i) {
        if (std::ranges::find(dealt, points[i]) == dealt.end() && std::ranges::find(fresh, points[i]) == fresh.end()) {
            fresh.push_back(points[i]);
        }
    }
    if (fresh.empty()) {
        dealt.clear();
        counter = 0;
        if (count < 2) return nullptr;
        return Deal(points, dealt, counter);
    }
    const Ref<Transform> point = Random::Pick(fresh);
    dealt.push_back(point);
    if (++counter >= count - 1) {
        counter = 0;
        dealt.clear();
    }
    return point;
}

}  // namespace nursery::gameroom
