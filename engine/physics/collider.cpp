/*
 * Gives colliders their place in the world and tells the physics step how they meet others. The
 * body and the world shape are looked up only when asked for and then kept, until the parent, the
 * transform or the local shape changes. Enabling enters the collider in the current `Roster`,
 * which supplies its id.
 */
#include "engine/physics/collider.h"

#include "engine/physics/rigidbody.h"
#include "engine/physics/step/roster.h"

namespace nursery {

Rigidbody2D* Collider2D::Body() const {
    // A separate flag marks the search as done, so finding no body is remembered too.
    if (!std::exchange(_isBodyKnown, true)) _body = object().FindInParents<Rigidbody2D>();
    return _body.get();
}

const Shape& Collider2D::WorldShape() const {
    const std::uint32_t version = transform().Version();
    // An empty `_placedAtVersion` differs from every version, so the first call always maps the
    // shape.
    if (std::exchange(_placedAtVersion, version) != version) {
        _worldShape.AssignMapped(_localShape, transform().LocalToWorld());
    }
    return _worldShape;
}

void Collider2D::SetLocalShape(Shape shape) {
    _localShape = std::move(shape);
    // Makes the next `CurrentTraits` compare unequal to earlier ones. The reset below is needed
    // because the transform may not have changed.
    ++_shapeVersion;
    _placedAtVersion.reset();
}

Collider2D::Traits Collider2D::CurrentTraits() const {
    const Rigidbody2D* body = Body();
    return {.shapeVersion = _shapeVersion,
            .body = body,
            .layer = object().layer(),
            .meetsLayers = collidesWith.bits,
            .friction = friction,
            .bounciness = bounciness,
            .isTrigger = isTrigger,
            .isSimulated = !body || body->simulated};
}

bool Collider2D::Traits::Meets(const Traits& other) const {
    // Colliders of one body never meet, but two without a body may. Both layer masks must agree.
    return isSimulated && other.isSimulated && (!body || body != other.body) &&
           LayerMask{meetsLayers}.Has(other.layer) && LayerMask{other.meetsLayers}.Has(layer);
}

void Collider2D::OnEnable() {
    _liveId = Roster::Current().Enter(*this);
}

void Collider2D::OnDisable() {
    _liveId = 0;
    Roster::Current().Leave(*this);
}

}  // namespace nursery
