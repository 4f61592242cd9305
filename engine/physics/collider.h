#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace nursery {

class Rigidbody2D;

/// An area that moves, turns, scales and mirrors with its object. While it is active and enabled, queries and touches
/// find it, it meets triggers, and (unless it is one) it stops dynamic bodies. It needs no body of its own for that.
class Collider2D : public Component {
public:
    bool isTrigger = false;
    /// Two colliders collide or trigger only when each has the other's layer here. Queries and touches ignore it.
    LayerMask collidesWith;
    float friction = 0.4f;
    float bounciness = 0.0f;

    /// The box around it in the world. This and the two tests below also answer while it is disabled.
    Rect Bounds() const { return WorldShape().Bounds(); }
    bool Contains(Vec2 worldPoint) const { return WorldShape().Contains(worldPoint); }
    bool Overlaps(const Collider2D& other) const { return WorldShape().Overlaps(other.WorldShape()); }

    /// The body on this object or the nearest above it, if any.
    Rigidbody2D* Body() const;

    const Shape& LocalShape() const { return _localShape; }
    const Shape& WorldShape() const;
    void SetLocalShape(Shape shape);

    // For the physics step.

    /// All that decides how it meets others, apart from its pose.
    struct Traits {
        std::uint32_t shapeVersion = 0;
        const Rigidbody2D* body = nullptr;
        int layer = 0;
        std::uint32_t meetsLayers = 0;
        float friction = 0;
        float bounciness = 0;
        bool isTrigger = false;
        bool isSimulated = false;

        bool Meets(const Traits& other) const;
        bool operator==(const Traits&) const = default;
    };
    Traits CurrentTraits() const;

    /// New each time it is enabled, and 0 while it is not.
    std::uint64_t LiveId() const { return _liveId; }
    void ForgetBody() { _isBodyKnown = false; }

protected:
    explicit Collider2D(Shape shape) : _localShape(std::move(shape)) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { ForgetBody(); }

    Shape _localShape;
    std::uint32_t _shapeVersion = 0;
    std::uint64_t _liveId = 0;
    mutable Shape _worldShape;
    mutable std::optional<std::uint32_t> _placedAtVersion;
    mutable Ref<Rigidbody2D> _body;
    mutable bool _isBodyKnown = false;
};

// Sizes and places are in the object's own units.

class BoxCollider2D final : public Collider2D {
public:
    explicit BoxCollider2D(Vec2 size = Vec2(1), Vec2 offset = Vec2(0))
        : Collider2D(Shape::Box(Rect::Around(offset, size))) {}

    Vec2 Size() const { return LocalShape().Bounds().Size(); }
    Vec2 Offset() const { return LocalShape().Bounds().Center(); }
    void SetBox(Vec2 size, Vec2 offset = Vec2(0)) { SetLocalShape(Shape::Box(Rect::Around(offset, size))); }
};

/// It stays round under an uneven scale, and takes the larger factor.
class CircleCollider2D final : public Collider2D {
public:
    explicit CircleCollider2D(float radius = 0.5f, Vec2 offset = Vec2(0)) : Collider2D(Shape::Circle(offset, radius)) {}

    float Radius() const { return LocalShape().Radius(); }
    Vec2 Offset() const { return LocalShape().Bounds().Center(); }
    void SetCircle(float radius, Vec2 offset = Vec2(0)) { SetLocalShape(Shape::Circle(offset, radius)); }
};

/// The outline may be concave and run either way round.
class PolygonCollider2D final : public Collider2D {
public:
    explicit PolygonCollider2D(const std::vector<Vec2>& outline = {}) : Collider2D(Shape::Polygon(outline)) {}

    void SetOutline(const std::vector<Vec2>& outline) { SetLocalShape(Shape::Polygon(outline)); }
};

}  // namespace nursery
