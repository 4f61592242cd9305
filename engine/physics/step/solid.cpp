/*
 * Mirrors one collider as Box2D fixtures. The constructor notes the collider's id, traits and
 * host, and settles on a body; IsCurrent later compares those notes with the collider. ReadPose
 * rebuilds the fixtures through Build when the collider's place on that body has changed, and
 * reads the source without checking that it is still there. Each fixture points back to its Solid,
 * which must therefore stay at one address.
 */
#include "engine/physics/step/solid.h"

#include <box2d/box2d.h>

#include <array>

#include "engine/physics/rigidbody.h"
#include "engine/physics/step/box2d_pose.h"

namespace nursery {
namespace {

// A place on a body is worked out from two world poses, so it jitters in the last digits.
constexpr float kPlaceTolerance = 0.002f;

// Adds up the drift of both axes and the origin, so three errors of 0.001 already count as a move.
bool IsClose(const Affine& a, const Affine& b) {
    return glm::distance(a.x, b.x) + glm::distance(a.y, b.y) + glm::distance(a.origin, b.origin) < kPlaceTolerance;
}

/// Box2D aborts on a polygon that is thinner than its own tolerance.
bool IsThickEnough(const ConvexPiece& piece) {
    // The closing edge, from the last corner to the first, which the loop leaves out.
    float perimeter = glm::distance(piece.back(), piece.front());
    for (size_t i = 1; i < piece.size(); ++i) perimeter += glm::distance(piece[i - 1], piece[i]);
    // A long strip of length L and width w has an area of L * w and a perimeter of about 2 * L, so
    // it passes when w is above about twice the slop.
    return std::abs(SignedArea(piece)) > perimeter * b2_linearSlop;
}

b2PolygonShape ToPolygon(const ConvexPiece& piece) {
    std::array<b2Vec2, Shape::kMaxCorners> corners;
    std::ranges::transform(piece, corners.begin(), ToBox2D);
    b2PolygonShape polygon;
    polygon.Set(corners.data(), static_cast<int>(piece.size()));
    return polygon;
}

b2CircleShape ToCircle(Vec2 center, float radius) {
    b2CircleShape circle;
    circle.m_p = ToBox2D(center);
    circle.m_radius = radius;
    return circle;
}

std::uint64_t HostId(const Collider2D& collider) {
    const Rigidbody2D* body = collider.Body();
    return body && body->IsMovedByForces() ? body->LiveId() : 0;
}

// Kinematic rather than static, so that moving it wakes what rests on it.
b2Body* CreateStandIn(b2World& world) {
    b2BodyDef definition;
    definition.type = b2_kinematicBody;
    return world.CreateBody(&definition);
}

}  // namespace

// `host` must be given exactly when HostId(source) is not 0, because the destructor goes by that
// id to tell whether the body is its own to destroy.
Solid::Solid(b2World& world, Collider2D& source, b2Body* host)
    : _source(source),
      _liveId(source.LiveId()),
      _traits(source.CurrentTraits()),
      _hostId(HostId(source)),
      _body(host ? host : CreateStandIn(world)) {}

Solid::~Solid() {
    Detach();
    if (_hostId == 0) _body->GetWorld()->DestroyBody(_body);
}

Solid& Solid::Of(b2Fixture& fixture) {
    return *reinterpret_cast<Solid*>(fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

bool Solid::IsCurrent() const {
    return _source && _source->LiveId() == _liveId && _source->CurrentTraits() == _traits &&
           HostId(*_source) == _hostId;
}

void Solid::ReadPose() {
    const Transform& transform = _source->transform();
    // Stores the new version and compares the old one in one go. On the first call the optional is
    // empty, which equals no version, so the work is done.
    if (std::exchange(_poseVersion, transform.Version()) == transform.Version()) return;
    if (_hostId == 0) Teleport(*_body, transform);
    const Affine place = PoseOf(*_body).Inverse() * transform.LocalToWorld();
    // Compared with the place last built, not last seen, so slow drift adds up until it causes a
    // rebuild.
    if (!_placeOnBody || !IsClose(place, *_placeOnBody)) Build(place);
}

void Solid::Build(const Affine& placeOnBody) {
    Detach();
    _placeOnBody = placeOnBody;
    _body->SetAwake(true);
    Shape shape;
    shape.AssignMapped(_source->LocalShape(), placeOnBody);
    if (!shape.HasArea()) return;
    for (const ConvexPiece& piece : shape.Pieces()) {
        if (shape.Radius() > b2_linearSlop) {
            Attach(ToCircle(piece.front(), shape.Radius()));
        } else if (IsThickEnough(piece)) {
            Attach(ToPolygon(piece));
        }
    }
}

void Solid::Attach(const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.density = 1;
    definition.friction = _traits.friction;
    definition.restitution = _traits.bounciness;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _fixtures.push_back(_body->CreateFixture(&definition));
}

// Empties the list as well, so that the destructor can call it after Build has without destroying
// a fixture twice.
void Solid::Detach() {
    for (b2Fixture* fixture : _fixtures) _body->DestroyFixture(fixture);
    _fixtures.clear();
}

}  // namespace nursery
