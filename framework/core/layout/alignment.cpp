/*
 * Places world objects by turning an alignment choice and an offset into a coordinate on each
 * axis. The static functions take a rectangle, either the camera's view or the safe area, build a
 * pair of rulers from it, and place an offset or measure one back from a position. The components
 * apply the result once, on waking or on starting, so a later change of camera or safe area has no
 * effect until SetAlignment is called again.
 */
#include "framework/core/layout/alignment.h"

#include <optional>

#include "engine/render/camera.h"
#include "framework/core/layout/safe_area_container.h"
#include "framework/core/screen/get_screen.h"

namespace nursery {

namespace {

/// What an offset is counted from along one axis, and in what unit. An axis without an origin is left alone.
struct Ruler {
    // Empty for the choice none: Place then returns the current coordinate, and OffsetOf returns
    // 0.
    std::optional<float> origin;
    float unit = 1;

    float Place(float offset, float current) const { return origin ? *origin + unit * offset : current; }
    // The unit is 0 when a relative choice meets an area of no extent; the check avoids dividing
    // by it.
    float OffsetOf(float place) const { return origin && unit != 0 ? (place - *origin) / unit : 0; }
};

/// All four enumerations count alike: none, the edge that reading starts from, the middle, the other edge, relative.
template <class Choice>
Ruler RulerFor(Choice choice, float firstEdge, float lastEdge) {
    const float middle = (firstEdge + lastEdge) / 2;
    // The rows must stay in the order of the enumerators, whose values index them. For edges 2 and
    // 10 the middle is 6 and the relative unit is 4, so a relative offset of 0.5 lands at 6 + 4 *
    // 0.5 = 8.
    const Ruler rulers[] = {{}, {firstEdge}, {middle}, {lastEdge}, {middle, std::abs(lastEdge - middle)}};
    return rulers[static_cast<int>(choice)];
}

struct Rulers {
    // The vertical edges go in as maximum first, because top precedes bottom in the enumerations
    // and y grows upwards.
    template <class Horizontal, class Vertical>
    Rulers(const Rect& area, Horizontal horizontal, Vertical vertical)
        : x(RulerFor(horizontal, area.min.x, area.max.x)), y(RulerFor(vertical, area.max.y, area.min.y)) {}

    // Offsets are added with their sign whichever edge is chosen, so moving inwards from the right
    // or top edge takes a negative one: a top edge at 5 with offset -1 gives 4. Depth is kept.
    Vec3 Place(Vec2 offset, Vec3 current) const {
        return {x.Place(offset.x, current.x), y.Place(offset.y, current.y), current.z};
    }
    Vec2 OffsetOf(Vec3 place) const { return {x.OffsetOf(place.x), y.OffsetOf(place.y)}; }

    Ruler x;
    Ruler y;
};

}  // namespace

void Alignment::Wake() {
    if (awakeApply) SetAlignment();
}

void Alignment::Start() {
    if (!awakeApply) SetAlignment();
}

void Alignment::SetAlignment() {
    // FindCamera's result is dereferenced, so a camera must exist by the time this runs.
    transform().SetPosition(CalculatePosition(transform().Position(), *GetScreen::FindCamera(),
                                              relative ? hAlignment::centerRelative : hAlign,
                                              relative ? vAlignment::centerRelative : vAlign, xOffset, yOffset));
}

void Alignment::GetRelativePosition() {
    const Vec2 offset = CalculateOffsetForPosition(transform().Position(), *GetScreen::FindCamera(), hAlign, vAlign);
    xOffset = offset.x;
    yOffset = offset.y;
    hAlign = hAlignment::centerRelative;
    vAlign = vAlignment::centerRelative;
}

Vec3 Alignment::CalculatePosition(Vec3 current, const Camera& mainCamera, hAlignment horizontal, vAlignment vertical,
                                  float xOffset, float yOffset) {
    return Rulers(mainCamera.View(), horizontal, vertical).Place({xOffset, yOffset}, current);
}

Vec2 Alignment::CalculateOffsetForPosition(Vec3 position, const Camera& mainCamera, hAlignment horizontal,
                                           vAlignment vertical) {
    return Rulers(mainCamera.View(), horizontal, vertical).OffsetOf(position);
}

void SafeAreaAlignment::Wake() {
    if (awakeApply) SetAlignment();
}

void SafeAreaAlignment::Start() {
    if (!awakeApply) SetAlignment();
}

void SafeAreaAlignment::SetAlignment() {
    transform().SetPosition(CalculatePosition(transform().Position(), *GetScreen::FindCamera(), hAlign, vAlign, xOffset,
                                              yOffset, relativeSafeArea));
}

Vec3 SafeAreaAlignment::CalculatePosition(Vec3 current, const Camera& mainCamera, hAlignment horizontal,
                                          vAlignment vertical, float xOffset, float yOffset, bool relativeSafeArea) {
    // The safe area is read afresh on each call, as two opposite corners in world space.
    const Rect area = relativeSafeArea
                          ? Rect{SafeAreaContainer::MinSafeAreaWorld(), SafeAreaContainer::MaxSafeAreaWorld()}
                          : mainCamera.View();
    return Rulers(area, horizontal, vertical).Place({xOffset, yOffset}, current);
}

Vec2 SafeAreaAlignment::CalculateOffsetForPosition(Vec3 position, const Camera& mainCamera, hAlignment horizontal,
                                                   vAlignment vertical) {
    return Rulers(mainCamera.View(), horizontal, vertical).OffsetOf(position);
}

}  // namespace nursery
