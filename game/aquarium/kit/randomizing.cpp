#include "game/aquarium/kit/randomizing.h"

#include "engine/core/random.h"

namespace nursery::aquarium {
namespace {

/// The strips of a rectangle along its long side, and how far apart neighbours must keep.
struct Strips {
    int longAxis;
    float width;
    float minimumDistance;
};

Strips StripsOf(Vec2 leftDown, Vec2 rightUp, std::size_t count) {
    const Vec2 size = glm::abs(rightUp - leftDown);
    const int longAxis = size.x >= size.y ? 0 : 1;
    const float width = size[longAxis] / static_cast<float>(count);
    const float halfShort = size[1 - longAxis] / 2;
    return {longAxis, width, std::sqrt(halfShort * halfShort + width * width)};
}

/// A point in strip `index`. x is drawn before y whichever side is the long one, so that a seed names one spread.
Vec2 DrawIn(Vec2 leftDown, Vec2 rightUp, const Strips& strips, std::size_t index) {
    const int along = strips.longAxis;
    const float from = leftDown[along] + static_cast<float>(index) * strips.width;
    Vec2 low = leftDown;
    Vec2 high = rightUp;
    low[along] = from;
    high[along] = from + strips.width;
    const float x = Random::Range(low.x, high.x);
    const float y = Random::Range(low.y, high.y);
    return {x, y};
}

}  // namespace

void Randomizing2DPosition::Randomize() {
    const std::size_t count = _randomizableTransforms.size();
    if (count == 0) return;
    const Strips strips = StripsOf(_leftDownPosition, _rightUpPosition, count);
    Vec2 previous{0};
    for (std::size_t i = 0; i < count; ++i) {
        Vec2 point = DrawIn(_leftDownPosition, _rightUpPosition, strips, i);
        // Near the shared edge of two strips only far corners will do, so redraws are bounded and the farthest
        // draw stands in when none is far enough.
        Vec2 farthest = point;
        for (int redraw = 0; i > 0 && glm::distance(point, previous) < strips.minimumDistance; ++redraw) {
            if (redraw == kMaxRedraws) {
                point = farthest;
                break;
            }
            point = DrawIn(_leftDownPosition, _rightUpPosition, strips, i);
            if (glm::distance(point, previous) > glm::distance(farthest, previous)) farthest = point;
        }
        if (_randomizableTransforms[i]) _randomizableTransforms[i]->SetLocalPosition(Vec3(point, 0));
        previous = point;
    }
}

void Randomizing2DRotation::Randomize() {
    for (const Ref<Transform>& turned : _randomizableTransforms) {
        if (turned) turned->SetLocalRotation(Random::Range(_minAngle, _maxAngle));
    }
}

void Randomizing2DScale::Randomize() {
    for (const Ref<Transform>& sized : _randomizableTransforms) {
        if (sized) sized->SetLocalScale(Random::Range(_minScale, _maxScale));
    }
}

float FloatRandom::Next() const {
    return Random::Range(_min, _max);
}

}  // namespace nursery::aquarium
