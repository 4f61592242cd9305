#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace nursery::aquarium {

/// Spreads a set of transforms at random, once when it wakes (unless told not to) and whenever asked.
class Randomizing2D : public Component {
public:
    // Set by the scene.
    bool _randomizeOnAwake = true;
    std::vector<Ref<Transform>> _randomizableTransforms;

    const std::vector<Ref<Transform>>& RandomizableTransforms() const { return _randomizableTransforms; }
    virtual void Randomize() = 0;

private:
    void Wake() override {
        if (_randomizeOnAwake) Randomize();
    }
};

/// One point in each strip along the long side of a rectangle, neighbours kept apart.
class Randomizing2DPosition final : public Randomizing2D {
public:
    /// Redraws of one point before the farthest of them is taken.
    static constexpr int kMaxRedraws = 32;

    // Set by the scene: local corners.
    Vec2 _leftDownPosition{0};
    Vec2 _rightUpPosition{0};

    void Randomize() override;
};

/// A random turn about z for each transform.
class Randomizing2DRotation final : public Randomizing2D {
public:
    // Set by the scene, in degrees.
    float _minAngle = 0;
    float _maxAngle = 0;

    void Randomize() override;
};

/// A random size for each transform, the same on both axes.
class Randomizing2DScale final : public Randomizing2D {
public:
    // Set by the scene.
    float _minScale = 1;
    float _maxScale = 1;

    void Randomize() override;
};

/// A setting that is either a fixed value or drawn from a range.
struct FloatRandom {
    float _min = 0;
    float _max = 0;
    std::optional<float> _value;

    float Value() const { return _value ? *_value : Next(); }
    float Next() const;
};

}  // namespace nursery::aquarium
