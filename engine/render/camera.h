#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/render/listed.h"
#include "engine/scene/component.h"

namespace nursery {

/// An upright view of the world about its object's place, filling the screen.
///
/// Screen points are the pixels of `Screen`; viewport points run from (0, 0) at its bottom left to (1, 1).
class Camera final : public Component, public Listed<Camera> {
public:
    /// What every scene is laid out in, in world units.
    static constexpr Vec2 kFrame{160.0f / 9, 10};
    /// Behind everything, unless a camera says otherwise.
    static constexpr Color kPaper = Color::Hex(0xfff3dc);

    /// The newest camera that is enabled on an active object, even if it has yet to wake. Empty when there is none.
    static Ref<Camera> Main();

    Color backgroundColor = kPaper;

    /// Half the height of the view. Until it is set, it is just enough to show all of `kFrame`: 5 at 16:9 and wider.
    float OrthographicSize() const;
    /// Throws std::invalid_argument unless the size is above 0.
    void SetOrthographicSize(float halfHeight);

    float Aspect() const;
    Vec2 HalfSize() const { return OrthographicSize() * Vec2(Aspect(), 1); }
    /// The part of the world that it shows.
    Rect View() const;

    Vec2 ViewportToWorld(Vec2 point) const;
    Vec2 WorldToViewport(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 point) const;

private:
    std::optional<float> _halfHeight;
};

}  // namespace nursery
