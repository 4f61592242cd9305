/*
 * Collects the markers of all stretches into one list of points, ordered from left to right, and
 * links those close to each other in that order. WirePlayPlaces and WireRoomZones rely on the
 * Point components added here.
 */
#include <map>

#include "game/hub/scene/wiring.h"

namespace nursery::hub {

namespace {

/// Each waypoint leads to this many on either side of it.
constexpr int kReach = 2;

/// Whoever stands lower on the screen is nearer.
constexpr float kDepthPerHeight = 0.1f;

PointType TypeNamed(const std::string& name) {
    static const std::map<std::string, PointType> kTypes{
        {"ToysCube", PointType::ToysCube}, {"Boll", PointType::Boll}, {"Pool", PointType::Pool},
        {"Slide", PointType::Slide},       {"WC", PointType::WC},     {"Sofa", PointType::Sofa},
    };
    // Any other name gives None, as for the markers called Spot.
    return kTypes.contains(name) ? kTypes.at(name) : PointType::None;
}

Point& AddPoint(SceneObject& marker) {
    const Vec2 place = marker.transform().Position();
    // A marker at height -3 gets depth -0.3, and one at height 2 gets 0.2, so the lower one has
    // the smaller depth.
    marker.transform().SetPosition(Vec3(place, place.y * kDepthPerHeight));
    auto& point = marker.Add<Point>();
    point._type = TypeNamed(marker.name());
    return point;
}

// Looking only to the right visits a pair once, and both directions are linked then. Of five
// points, the first gets two neighbors and the middle one four.
void LinkNeighbors(const Points& fromLeftToRight) {
    for (std::size_t left = 0; left < fromLeftToRight.size(); ++left) {
        for (std::size_t right = left + 1; right <= left + kReach && right < fromLeftToRight.size(); ++right) {
            fromLeftToRight[left]->AddNeighbor(*fromLeftToRight[right]);
            fromLeftToRight[right]->AddNeighbor(*fromLeftToRight[left]);
        }
    }
}

}  // namespace

void WireWaypoints(Scene& house) {
    Points& points = house["Hub"].Add<PointsContainer>()._targetPoints;
    for (const auto& stretch : house.root().Children()) {
        if (const SceneObject* markers = stretch->FindChild("Points")) {
            for (const auto& marker : markers->Children()) points.emplace_back(AddPoint(*marker));
        }
    }
    // Neighbors are chosen by index, so sorting has to come before linking.
    std::ranges::sort(points, {}, [](const auto& point) { return point->transform().Position().x; });
    LinkNeighbors(points);
}

}  // namespace nursery::hub
