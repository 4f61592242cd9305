#pragma once

#include "engine/scene/component.h"

namespace nursery {

class Camera;

/// Pins a world object, once, to an edge or the middle of the camera's view.
class Alignment final : public Component {
public:
    /// With `centerRelative` the offset is a share of half the view; otherwise it is in world units.
    enum class vAlignment { none, top, center, bottom, centerRelative };
    enum class hAlignment { none, left, center, right, centerRelative };

    /// On waking; otherwise on starting.
    bool awakeApply = true;
    /// Treats both axes as `centerRelative`.
    bool relative = false;
    vAlignment vAlign = vAlignment::none;
    hAlignment hAlign = hAlignment::none;
    float xOffset = 0;
    float yOffset = 0;

    void SetAlignment();
    /// Stores the offsets of the present place, and then makes both axes `centerRelative`.
    void GetRelativePosition();

    static Vec3 CalculatePosition(Vec3 current, const Camera& mainCamera, hAlignment horizontal, vAlignment vertical,
                                  float xOffset, float yOffset);
    static Vec2 CalculateOffsetForPosition(Vec3 position, const Camera& mainCamera, hAlignment horizontal,
                                           vAlignment vertical);

private:
    void Wake() override;
    void Start() override;
};

/// Pins a world object, once, to an edge or the middle of the safe area. Offsets are in world units.
class SafeAreaAlignment final : public Component {
public:
    enum class vAlignment { none, top, center, bottom };
    enum class hAlignment { none, left, center, right };

    /// On waking; otherwise on starting.
    bool awakeApply = true;
    /// While false, it keeps to the whole view instead.
    bool relativeSafeArea = true;
    vAlignment vAlign = vAlignment::none;
    hAlignment hAlign = hAlignment::none;
    float xOffset = 0;
    float yOffset = 0;

    void SetAlignment();

    static Vec3 CalculatePosition(Vec3 current, const Camera& mainCamera, hAlignment horizontal, vAlignment vertical,
                                  float xOffset, float yOffset, bool relativeSafeArea);
    /// Always counted from the whole view.
    static Vec2 CalculateOffsetForPosition(Vec3 position, const Camera& mainCamera, hAlignment horizontal,
                                           vAlignment vertical);

private:
    void Wake() override;
    void Start() override;
};

}  // namespace nursery
